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
    <name>Preview_File</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Odottamaton virhe</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Melodian esikuuntelua ei voi luoda odottamattoman tiedostovirheen vuoksi.</translation>
    </message>
</context>
<context>
    <name>Reading_Speed</name>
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
</context>
</TS>
