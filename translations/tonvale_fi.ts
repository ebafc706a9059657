<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Kokoelma</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Nuottinäppäimet</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Melodian esikuuntelu</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Näppäinpainallukset</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Sulje ohjelma</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Nopeammin</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Hitaammin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Kokoelman melodiat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Avaa ohjesivun</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Soittaa esikuuntelun</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Pysäyttää esikuuntelun</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Tempo ylös</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Nostaa tempoa</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Tempo alas</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Laskee tempoa</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Tempo iskuina minuutissa</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Lopeta lukeminen</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Lopettaa painallusten lukemisen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Keskeyttää lukemisen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Jatkaa lukemista</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Vieritä melodiaa ylös</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Vierittää melodiaa rivin ylöspäin</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Vieritä melodiaa alas</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Vierittää melodiaa rivin alaspäin</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>Melodia, yksi merkintä nuottia tai taukoa kohti; painallustilassa painettavat näppäimet</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Virhe melodiassa</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Mikä melodiassa on vialla</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Luo ja soittaa melodian</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Lukee puhelimessa painettavat näppäimet</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Kirjoittaa melodian hiirellä</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Avoimen kokoelmatiedoston melodiat</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Lukunopeus</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>Nopeus, jolla näppäimet luetaan</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Vain luku -kokoelma</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>Kokoelmaa voi lukea mutta ei muuttaa</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Melodian nimi</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Enter hyväksyy nimen, Esc peruu</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Vieritä luetteloa ylös</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Näyttää yläpuolella olevat melodiat</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Vieritä luetteloa alas</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Näyttää alapuolella olevat melodiat</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Avattava kokoelma</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Toisen käynnistyksen välittämä kokoelmatiedosto</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Kirjoittaa tauon</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Kirjoittaa pisteen</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Ylennys</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Kirjoittaa ylennyksen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Kirjoittaa välilyönnin merkintöjen väliin</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Poistaa kohdistinta edeltävän merkin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Poistaa kohdistimen jälkeisen merkin</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Kirjoittaa %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Ohjerivi</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>Melodia ylittää</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>%1 sävelen rajan</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Korjaa korostettu sävel</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>melodia on tyhjä</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: ei sisällä melodiaa</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} ei sisällä RTTTL-melodiaa; mitään ei lisätty</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: ei kirjoitettu, melodia &quot;{}&quot; ei kelpaa</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>liikaa argumentteja; lainaa melodia, jotta se välittyy yhtenä TEKSTINÄ</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} on symbolinen linkki; anna itse tiedoston polku</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} on kansio</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} ei ole tavallinen tiedosto (FIFO, laite tai pistoke); kirjoita vakiotulosteeseen valitsimella -o -</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} on {}, jota tämä komento lukee; se ei saa korvata sitä</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} on toisen käyttäjän tekemä symbolinen linkki; anna itse kansion polku</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>Tiedostoa {} ei voi lukea: se on kansio.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Tiedostoa {} ei voi lukea: se ei ole tavallinen tiedosto (FIFO, laite tai pistoke); välitä se vakiosyötteessä valitsimella -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} ei ole tavallinen tiedosto (FIFO, laite tai pistoke), joten se ei ole kokoelma</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>tiedostoa {} ei voitu kirjoittaa: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>kansioon {} ei voitu kirjoittaa: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>tiedostoa {} ei voitu korvata: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>kansiota {} ei voi luoda: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>melodia {}/{} on vioittunut ja jätettiin pois: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>melodian {}/{} nimi on vioittunut: sen ohjausmerkit näytetään merkkinä &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>mitään ei lisätty; kokoelma on ennallaan</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n sävelmä jäi lisäämättä</numerusform>
            <numerusform>%n sävelmää jäi lisäämättä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n rivi jäi lisäämättä</numerusform>
            <numerusform>%n riviä jäi lisäämättä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n melodia tiedostossa {} on vahingoittunut</numerusform>
            <numerusform>%n melodiaa tiedostossa {} on vahingoittunut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n melodia jäi kirjoittamatta</numerusform>
            <numerusform>%n melodiaa jäi kirjoittamatta</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Käyttö: tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1: tiedosto on katkennut; sen lopusta puuttuu %n melodia</numerusform>
            <numerusform>%1: tiedosto on katkennut; sen lopusta puuttuu %n melodiaa</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY separated by tabs)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (one tune per line; stdin if none)
  tonvale-cli collection export-rtttl FILE                (one RTTTL line per melody)
  tonvale-cli collection import FILE TUNEFILE...   (RTTTL, MIDI and .ott files, by content)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (one file per melody, named after it)
Melodies are numbered from 1; TEMPO is 1 to 255 beats per minute.
</source>
        <translation>Käyttö:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY sarkaimin eroteltuina)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (yksi sävelmä riviä kohti; ilman tiedostoa vakiosyöte)
  tonvale-cli collection export-rtttl FILE                (yksi RTTTL-rivi melodiaa kohti)
  tonvale-cli collection import FILE TUNEFILE...   (RTTTL-, MIDI- ja .ott-tiedostot sisällön mukaan)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (yksi tiedosto melodiaa kohti, sen mukaan nimettynä)
Melodiat numeroidaan 1:stä alkaen; TEMPO on 1–255 iskua minuutissa.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; ei ole melodian numero</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>tempon on oltava luku väliltä 1–255, ei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>melodia tarvitsee nimen</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>melodian nimessä ei saa olla sarkainta, rivinvaihtoa eikä muuta ohjausmerkkiä</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export tarvitsee valitsimen --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>muodon on oltava rtttl, mid, ott tai wav, ei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>väärät argumentit komennolle &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>tiedostossa %2 ei ole melodiaa %1 (siinä on %n melodia)</numerusform>
            <numerusform>tiedostossa %2 ei ole melodiaa %1 (siinä on %n melodiaa)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>vakiosyöte</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Kokoelma tallentaa nimet länsieurooppalaisella Windows-merkistöllä (Windows-1252), jossa ei ole merkkiä &quot;%1&quot;. Kirjoita nimi muilla merkeillä.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (käyttäjän %3 prosessi %2)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Tonvale-kokoelma (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>Tiedostoa (%1) ei voi lukea.</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Melodiaa ei voi nimetä uudelleen tiedostossa (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>Tiedostoa (%1) ei voi luoda.</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Melodiaa ei voi lisätä tiedostoon (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Melodiaa ei voi tallentaa tiedostoon (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Melodiaa ei voi poistaa tiedostosta (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Melodiaa ei voi siirtää tiedostossa (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Tiedostoa (%1) ei voi avata.</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Melodian nimi</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Kirjoita melodialle nimi.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Avaa vain &amp;luku -tilassa</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>levy on täynnä</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>levykiintiö on käytetty loppuun</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>tiedosto on liian suuri</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>tiedostojärjestelmä on vain luku -tilassa</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>ei käyttöoikeutta</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>tiedostoa tai kansiota ei ole</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>kansion paikalla on tiedosto</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>kansio on tiellä</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>symbolinen linkki on tiellä</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>samanniminen tiedosto on tiellä</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nimi on liian pitkä</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>levy ilmoitti siirräntävirheestä</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Vaihtaa kokoelmatilaan</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Vaihtaa nuottinäppäintilaan</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Vaihtaa esikuuntelutilaan</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Vaihtaa painallustilaan</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Luo täytettävän uuden kokoelmatiedoston</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Avaa olemassa olevan kokoelmatiedoston</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Sulkee avoimen kokoelman</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Siirtää valittua kohdetta pykälän ylöspäin</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Siirtää valittua kohdetta pykälän alaspäin</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Nimeää kokoelman valitun kohteen uudelleen</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Poistaa valitun kohteen kokoelmasta</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Päivittää valittuun kohteeseen viimeisimmät muutokset</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Lisää nykyisen melodian kokoelmaan uutena kohteena</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Luo nykyisen melodian esikuuntelun</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Sulkee ohjelman</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Pienentää ohjelman ikkunan</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Lukee painallukset ääneen, jotta voit painaa kuunnellen</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Asettaa lukunopeuden</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Valitse melodia luettelosta</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Näyttää Tietoja-ikkunan</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Äänilähtöä ei ole: melodiat ja näppäinpainallukset soivat äänettömästi</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Luo esikuuntelu</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Soita / pysäytä esikuuntelu</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Tempo tai lukunopeus ylös</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Tempo tai lukunopeus alas</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Lue painallukset / lopeta lukeminen</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Keskeytä / jatka lukemista</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Esikuuntelutila</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Painallustila</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Nuottinäppäintila</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Kokoelmatila</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Uusi kokoelma</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Avaa kokoelma</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Sulje kokoelma</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Lisää melodia kokoelmaan</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Päivitä valittu melodia</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Nimeä valittu melodia uudelleen</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Poista valittu melodia (luettelosta)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Siirrä valittua melodiaa ylös</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Siirrä valittua melodiaa alas</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Ohjesivu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Pienennä ikkuna</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Sulje ohjelma</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Pikanäppäimet:</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>omat kokoelmasi ovat kansiossa %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>tiedosto on varattu: toinen ohjelma lukee tai muuttaa sitä</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>tiedosto ei ole enää se, joka avattiin: toinen ohjelma korvasi, siirsi tai poisti sen; avaa se uudelleen nähdäksesi, mitä siellä nyt on</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>kokoelmaa ei voi muuttaa turvallisesti: sen vieressä on vieras tiedosto paikassa, johon muokkaus tallentaa kopion peruuttamista varten</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>mitään kokoelmaa ei ole avattu</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>tiedoston tilaa ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>keskeneräistä muokkausta ei voitu poistaa: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>muokkauksen peruuttamiseen tarvittavaa kopiota ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>väliaikainen tiedosto %1 on tiellä; tämä ohjelma ei jättänyt sitä (se kuuluu toiselle käyttäjälle tai ohjelmalle), joten sitä ei poistettu</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>tiedostoa ei voitu luoda: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>tiedostoa ei voitu korvata: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>tiedosto on avattu muokattavaksi toisessa ohjelmassa</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>tiedostoa ei voitu avata: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>sen kansioon ei voi kirjoittaa, ja muokkauksen on pidettävä siellä kopiota, jolla se perutaan</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>asennetun ohjelman kansioon ei voi tallentaa kokoelmia: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>kokoelma avattiin vain luettavaksi</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>asennetun ohjelman kokoelmat ovat vain luettavia: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>tiedostojärjestelmä on vain luku -tilassa</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>sinulla ei ole oikeutta kirjoittaa tiedostoa</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>tiedosto on avattu muokattavaksi toisessa ohjelmassa: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>tiedosto on katkennut: sen lopusta puuttuu %n melodia</numerusform>
            <numerusform>tiedosto on katkennut: sen lopusta puuttuu %n melodiaa</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>melodioiden määrä on negatiivinen</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>melodia %1 on vahingoittunut: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>kokoelmaan ei mahdu niin monta melodiaa</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Liitä RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Tallenna esikuuntelu nimellä</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Kopioi RTTTL:nä</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Tallenna esikuuntelu nimellä…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>Esikuuntelua ei voitu tallentaa nimellä %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Melodia tähän</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>tietue on vajaa</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>siinä on %1 merkintää; melodiassa on enintään %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>merkintä %1 ei ole kelvollinen nuotti tai tauko</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>nimen sarkaimet, rivinvaihdot ja muut ohjausmerkit muutettiin välilyönneiksi</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>nimen &quot;%1&quot; muutettiin merkiksi &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>luku jatkuu raidan lopun yli</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>vaihtuvanmittainen luku on yli neljä tavua pitkä</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>tapahtuma jatkuu raidan lopun yli</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>datatavu on 128 tai suurempi</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>meta-tapahtuma ilmoittaa %1 tavua, mutta raidassa on jäljellä vain %2</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>tempotapahtumassa on oltava 3 tavua</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>tempo 0 mikrosekuntia iskua kohti</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>delta-ajat ovat yhteensä yli %1 tikkiä</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>delta-ajan jäljestä puuttuu tapahtuma</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>datatavu on kohdassa, josta tapahtuma alkaa</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>SysEx-tapahtuma jatkuu raidan lopun yli</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>tilatavu %1 ei ole sallittu tiedostossa</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>tiedosto ei ala MIDI-otsakkeella (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>otsakkeen pituus %1 on väärä</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>muotoa %1 ei lueta (vain muodot 0 ja 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>otsake ei ilmoita yhtään raitaa</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>aikajako ei ole kelvollinen SMPTE-muoto</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>aikajako on 0 tikkiä neljäsosanuottia kohti</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>Ei kelvollinen MIDI-tiedosto: tavussa %1 – %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>lohko ilmoittaa %1 tavua, mutta perässä on vain %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>otsake ilmoittaa %n raidan, mutta tiedosto loppuu %1 raidan jälkeen</numerusform>
            <numerusform>otsake ilmoittaa %n raitaa, mutta tiedosto loppuu %1 raidan jälkeen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Raita %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Raita %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ja %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>Raidalla %1 on vain rumpunuotteja (kanava 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>Raidalla %1 ei ole nuotteja.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>Tiedostossa on vain rumpunuotteja (kanava 10), joilla ei ole sävelkorkeutta, josta saisi melodian.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Tiedostossa ei ole nuotteja.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 luettiin; myös raidalla %2 on nuotteja.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 luettiin; myös raidoilla %2 on nuotteja.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 luettiin, koska se muistuttaa eniten melodiaa; myös raidalla %2 on nuotteja.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 luettiin, koska se muistuttaa eniten melodiaa; myös raidoilla %2 on nuotteja.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 iskua</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>Raidalta %1 puuttuu raidan lopun tapahtuma: luettiin viimeiseen tapahtumaan asti.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>Raidoilta %1 puuttuu raidan lopun tapahtuma: luettiin viimeiseen tapahtumaan asti.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Nuotit eivät noudata tiedoston %1 tikin iskua: niiden välit osoittavat %2 tikin iskun, joka määrää tempon.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>Raidalla %1 ei ole yhtään nuottia, joka olisi tarpeeksi pitkä kuuluakseen.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Ensimmäistä nuottia edeltävä hiljaisuus (%1) jätettiin pois.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>Tiedostossa ei ole raitaa %1 (siinä on %n raita).</numerusform>
            <numerusform>Tiedostossa ei ole raitaa %1 (siinä on %n raitaa).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n isku</numerusform>
            <numerusform>%n iskua</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>%n rumpunuotti (kanava 10) jätettiin pois.</numerusform>
            <numerusform>%n rumpunuottia (kanava 10) jätettiin pois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n päällekkäinen nuotti lyhennettiin tai jätettiin pois: korkein soiva nuotti säilyy.</numerusform>
            <numerusform>%n päällekkäistä nuottia lyhennettiin tai jätettiin pois: korkein soiva nuotti säilyy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n myöhempi tempon muutos jätettiin huomiotta: sävelmä pitää ensimmäisen temponsa.</numerusform>
            <numerusform>%n myöhempää tempon muutosta jätettiin huomiotta: sävelmä pitää ensimmäisen temponsa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n kesto pyöristettiin sävelmäeditorin lähimpään kestoon.</numerusform>
            <numerusform>%n kestoa pyöristettiin sävelmäeditorin lähimpään kestoon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n hiljaisuus kirjoitettiin useana taukona, joiden yhteiskesto vastaa sitä.</numerusform>
            <numerusform>%n hiljaisuutta kirjoitettiin useina taukoina, joiden yhteiskesto vastaa niitä.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Tulostaa raidan N melodian (oletus: eniten sävelmältä kuulostava raita) ja sen
tempon; FILE &quot;-&quot; on vakiosyöte. Muutoksista ilmoitetaan vakiovirhevirtaan.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track tarvitsee luvun</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>raidan on oltava luku 1:stä alkaen</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>vain yksi FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>ei FILE-argumenttia (&quot;-&quot; on vakiosyöte)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale ei voi ladata äänentoistoaan, joten melodiat ja painallukset ovat äänettömiä.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Äänentoisto</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>Ohjelmaa xdg-open, joka avaa asiakirjat ja linkit tällä työpöydällä, ei ole asennettu.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>Työpöydälle ei ole määritetty ohjelmaa sen avaamiseen.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Toiminto epäonnistui</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Tiedostoa (%1) ei voi avata.</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>kappaleessa ei ole yhtään kuviota</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>soittoääni loppuu liian aikaisin</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>komento-osassa ei ole äänikomentoa</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>komento-osa ei ilmoita soittoääntä</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>kappaletyyppi %1 ei ole tavallinen soittoääni</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>tässä odotetaan kuvion otsaketta</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>tässä toistettua kuviota ei ole koskaan määritelty</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>käsky %1 on tuntematon</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>nuotin arvo %1 on tuntematon</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>nuotin kesto %1 on tuntematon</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>Ei kelvollinen Smart Messaging -soittoääni: tavussa %1 – %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>Soittoäänessä ei ole nuotteja.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Jatkuva tai staccato-tyyli jätettiin pois: sävelmäeditorissa on vain yksi tyyli.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n toistuva kuvio luettiin kerran: puhelin toistaa soittoäänen itse.</numerusform>
            <numerusform>%n toistuvaa kuviota luettiin kerran: puhelin toistaa soittoäänen itse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n myöhempi tempon muutos jätettiin huomiotta: sävelmä pitää ensimmäisen temponsa.</numerusform>
            <numerusform>%n myöhempää tempon muutosta jätettiin huomiotta: sävelmä pitää ensimmäisen temponsa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n kaksoispisteellinen tai triolin kesto pyöristettiin sävelmäeditorin lähimpään kestoon.</numerusform>
            <numerusform>%n kaksoispisteellistä tai triolin kestoa pyöristettiin sävelmäeditorin lähimpään kestoon.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Tulostaa soittoäänen melodian ja sen tempon; FILE &quot;-&quot; on vakiosyöte.
Muutoksista ilmoitetaan vakiovirhevirtaan.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import ottaa yhden FILE-argumentin</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>vakiotulosteeseen</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Odottamaton virhe</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Melodian esikuuntelua ei voi luoda odottamattoman tiedostovirheen vuoksi.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>Äänipankki (%1) on vahingoittunut.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>Esikuuntelua (%1) ei voitu lukea takaisin: %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>Melodiassa on merkintä, jota esikuuntelu ei voi soittaa (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>Malli (%1) ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Mallia (%1) ei voitu lukea: %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>Malli (%1) ei ole tyhjä 16-bittinen mono-WAV-tiedosto.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>Esikuuntelua (%1) ei voitu kirjoittaa: %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>Esikuuntelua (%1) ei voitu korvata: %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>Esikuuntelua (%1) ei voitu luoda: %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>Tempo %1 ei ole välillä 1–255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>Äänipankki (%1) ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>Äänipankkia (%1) ei voitu lukea: %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>Esikuuntelua (%1) ei voitu siirtää paikalleen: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Usage: tonvale [FILE.mcf]

Write ring-tone melodies, hear them, and key them into a handset&apos;s melody composer.
Opens the collection FILE.mcf when it is given; when Tonvale is already running, the
running window comes to the front and opens it.

  --help     show this help and end
  --version  show the version and end

Tonvale needs a graphical session (an X11 or Wayland display); tonvale-cli does the
same checks and conversions without one. An installed Tonvale keeps your collections
in $XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) and its preview
in $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</source>
        <translation>Käyttö: tonvale [TIEDOSTO.mcf]

Kirjoita soittoäänimelodioita, kuuntele niitä ja näppäile ne puhelimen sävelmäeditoriin.
Avaa kokoelman TIEDOSTO.mcf, jos se annetaan; jos Tonvale on jo käynnissä, sen ikkuna
tulee esiin ja avaa kokoelman.

  --help     näytä tämä ohje ja lopeta
  --version  näytä versio ja lopeta

Tonvale tarvitsee graafisen istunnon (X11- tai Wayland-näytön); tonvale-cli tekee samat
tarkistukset ja muunnokset ilman sitä. Asennettu Tonvale pitää kokoelmasi kansiossa
$XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) ja esikuuntelunsa
kansiossa $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: tarvitsee graafisen istunnon: X11- tai Wayland-näyttöä ei voitu avata (tonvale-cli toimii ilman)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Hitaampi</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Hidas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nopea</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Nopeampi</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>tiedostoa ei voitu muuttaa: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>mitään kokoelmaa ei ole avattu</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>kokoelma on avattu vain luettavaksi</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>tiedosto loppuu odottamatta</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>tiedoston kokoa ei voitu lukea</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>tiedostoa ei voitu lukea</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>tiedostoa ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>tiedostoa ei voitu tallentaa levylle</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>tiedostoa ei voitu lyhentää</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 tarvitsee arvon</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>tempon on oltava kokonaisluku väliltä 1–255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>merkki, jonka koodi on %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>luku on liian suuri</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 ei ole asetuksen nimi</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>asetus %1 tarvitsee merkin &quot;=&quot; ja arvon</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>asetus %1 tarvitsee luvun</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>d:n on oltava 1, 2, 4, 8, 16, 32 tai 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>o:n on oltava yksi numero</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>asetukset erotetaan pilkuilla</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>keston on oltava 1, 2, 4, 8, 16, 32 tai 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>nuotin kirjain puuttuu</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>tauko ei voi olla ylennetty</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 ei ole nuotti (a–h tai p tauolle)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>oktaavi on yksi numero</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>tauko ei voi olla alennettu</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>nuotissa on enintään yksi piste</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>Asetus %1 ohitettiin: vain d, o ja b luetaan.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Asetukset %1 ohitettiin: vain d, o ja b luetaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n merkillä &quot;_&quot; kirjoitettu ylennys luettiin merkiksi &quot;#&quot;.</numerusform>
            <numerusform>%n merkillä &quot;_&quot; kirjoitettua ylennystä luettiin merkiksi &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n alennus (&quot;db&quot;) luettiin puolisävelaskelta matalammaksi nuotiksi.</numerusform>
            <numerusform>%n alennusta (&quot;db&quot;) luettiin puolisävelaskelta matalammiksi nuoteiksi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n ennen kirjainta kirjoitettu ylennys (&quot;#f&quot;) luettiin ylennykseksi.</numerusform>
            <numerusform>%n ennen kirjainta kirjoitettua ylennystä (&quot;#f&quot;) luettiin ylennyksiksi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n oktaavin jälkeen kirjoitettu ylennys (&quot;a5#&quot;) luettiin ylennykseksi.</numerusform>
            <numerusform>%n oktaavin jälkeen kirjoitettua ylennystä (&quot;a5#&quot;) luettiin ylennyksiksi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# tai b# kirjoitettiin f:nä tai c:nä.</numerusform>
            <numerusform>%n e# tai b# kirjoitettiin f:nä tai c:nä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n 64-osanuotti pidennettiin 32-osaksi.</numerusform>
            <numerusform>%n 64-osanuottia pidennettiin 32-osiksi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>Ei kelvollinen RTTTL-teksti: kohdassa %1 – %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>kaksoispiste puuttuu (RTTTL on nimi:asetukset:nuotit)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>odottamaton merkki: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>nuottiosa on tyhjä</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Painallukset</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Esikuuntelu</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Nuotti-
näppäimet</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Kokoelma</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Vain luku -kokoelma</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>soittoäänet näppäin kerrallaan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Soittoäänimelodioita
puhelimen näppäimistölle:
kirjoita, kuuntele, näppäile.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Tekijät: Tonvalen
kehittäjät.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Sähköposti:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>Verkossa:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>Melodiaa on muutettu.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Hylätäänkö muutokset?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Haluatko varmasti poistaa</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>valitun melodian?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Melodiaa siirrettiin %n oktaavi ylöspäin, jotta se mahtuu sävelmäeditorin alueelle.</numerusform>
            <numerusform>Melodiaa siirrettiin %n oktaavia ylöspäin, jotta se mahtuu sävelmäeditorin alueelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Melodiaa siirrettiin %n oktaavi alaspäin, jotta se mahtuu sävelmäeditorin alueelle.</numerusform>
            <numerusform>Melodiaa siirrettiin %n oktaavia alaspäin, jotta se mahtuu sävelmäeditorin alueelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n sävelmäeditorin kolmen oktaavin ulkopuolinen nuotti siirrettiin lähimpään oktaaviin.</numerusform>
            <numerusform>%n sävelmäeditorin kolmen oktaavin ulkopuolista nuottia siirrettiin lähimpään oktaaviin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n pisteellinen tauko kirjoitettiin kahtena taukona.</numerusform>
            <numerusform>%n pisteellistä taukoa kirjoitettiin kukin kahtena taukona.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n pisteellinen 32-osatauko lyhennettiin 32-osaksi.</numerusform>
            <numerusform>%n pisteellistä 32-osataukoa lyhennettiin 32-osiksi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Nuoteista (%1) säilytettiin vain ensimmäiset 50 (sävelmäeditoriin mahtuu 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>Tempo %1 muutettiin lähimmäksi käytettävissä olevaksi tempoksi %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Wave-ääni (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Tuo melodia</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Vie melodia</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Soittoäänet (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Smart Messaging -soittoääni (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Tuo melodia…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Vie melodia…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>Melodiaa ei voitu tallentaa nimellä %1: %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>ei tulostiedostoa (-o OUT, tai -o - vakiotulosteelle)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>tempon on oltava kokonaisluku väliltä 1–255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Tiedostoa %1 ei voi lukea: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Tiedostoa %1 ei voi lukea: se on kansio.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Tiedostoa %1 ei voi lukea: se ei ole tavallinen tiedosto (FIFO, laite tai pistoke); välitä se vakiosyötteessä valitsimella -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 on yli 4 Mt: se ei ole soittoääni.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>MIDI-tiedosto ei voi olla hitaampi kuin 4 iskua minuutissa: tempo %1 kirjoitettiin arvona 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Korjaa ongelma asentamalla ohjelma uudelleen.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>Melodian esikuuntelun luominen keskeytyi tiedostovirheen vuoksi.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>Näppäinsarjan lukeminen keskeytyi tiedostovirheen vuoksi.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Tiedostoa (%1) ei löydy.</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>Tiedosto (%1) ei ole äänitiedosto, jota ohjelma voi soittaa.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Tiedostoa (%1) ei voi avata.</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>Sen muotoa ei tunnisteta.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>Tiedosto (%1) on katkennut.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>Lopusta ei voitu lukea %n melodiaa; muut näytetään vain luettaviksi.</numerusform>
            <numerusform>Lopusta ei voitu lukea %n melodiaa; muut näytetään vain luettaviksi.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Toiminto epäonnistui</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Tiedostoa ei voitu käyttää.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>Kokoelma (%1) on avattu vain luettavaksi.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>Toinen ohjelma on korvannut, siirtänyt tai poistanut kokoelman (%1).</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Siihen ei kirjoiteta enää mitään; luettelo näyttää kokoelman sellaisena kuin se avattiin.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Vain luku -kokoelma</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Avaa uudelleen</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Luo melodian TEXT (tai vakiosyötteen) esikuuntelun WAV-tiedostoksi;
OUT - kirjoittaa sen vakiotulosteeseen. OUT korvataan vain valmiilla tiedostolla.
T on tempo iskuina minuutissa, 1–255 (oletus 100); DIR sisältää tiedostot
tones.dat ja melody.dat (oletus: tonvale-cli:n kansio).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo tarvitsee arvon</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>tempon on oltava kokonaisluku väliltä 1–255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data tarvitsee kansion</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o tarvitsee tiedostonimen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>tuntematon valitsin %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>ei tulostiedostoa (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>Tietoja Tonvalesta</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Tonvale käynnistyy</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Käyttö: tonvale-cli KOMENTO [ARGUMENTIT]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Tarkistaa, muuntaa ja tallentaa soittoäänimelodioita, jotka on kirjoitettu
puhelimen sävelmäeditorin merkintätavalla (esimerkiksi &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Komennot:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>tuntematon komento &quot;%1&quot; (katso tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 sisältää yli %2 Mt; mitään ei luettu</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>vakiosyöte</translation>
    </message>
</context>
</TS>
