<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Anteprima melodia</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Tasti da premere</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Melodie della raccolta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Apre la pagina della guida</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Riproduce l’anteprima</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Ferma l’anteprima</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Tempo più veloce</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Aumenta il tempo</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Tempo più lento</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Diminuisce il tempo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Tempo in battiti al minuto</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Ferma la lettura</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Ferma la lettura dei tasti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Mette in pausa la lettura</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Riprende la lettura</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Scorri la melodia in su</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Scorre la melodia di una riga in su</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Scorri la melodia in giù</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Scorre la melodia di una riga in giù</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>La melodia, una voce per nota o pausa; in modalità Tasti da premere, i tasti da premere</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Errore nella melodia</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Cosa non va nella melodia</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Genera e riproduce la melodia</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Legge i tasti da premere sul telefono</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Scrive la melodia con il mouse</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Le melodie del file di raccolta aperto</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Velocità di lettura</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>La velocità con cui vengono letti i tasti</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Raccolta di sola lettura</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>La raccolta può essere letta ma non modificata</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Nome della melodia</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Invio conferma il nome, Esc annulla</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Scorri l’elenco in su</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Mostra le melodie sopra</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Scorri l’elenco in giù</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Mostra le melodie sotto</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Raccolta da aprire</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Un file di raccolta passato da un secondo avvio</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Scrive una pausa</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Scrive un punto</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Diesis</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Scrive un diesis</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Scrive uno spazio tra le voci</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Cancella il carattere prima del cursore</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Cancella il carattere dopo il cursore</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Scrive %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Riga di aiuto</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>La melodia supera</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>il limite di %1 note</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Correggi la nota evidenziata</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>la melodia è vuota</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: non contiene melodie</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} non contiene melodie RTTTL; non è stato aggiunto nulla</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: non scritto, la melodia &quot;{}&quot; non è valida</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>troppi argomenti; metti la melodia tra virgolette per passarla come un solo TESTO</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} è un collegamento simbolico; indica il percorso del file stesso</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} è una cartella</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} non è un file regolare (una FIFO, un dispositivo o un socket); usa -o - per scrivere sullo standard output</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} è {}, che questo comando legge; non può sostituirlo</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} è un collegamento simbolico creato da un altro utente; indica il percorso della cartella stessa</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>Impossibile leggere {}: è una cartella.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Impossibile leggere {}: non è un file regolare (una FIFO, un dispositivo o un socket); passalo sullo standard input con -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} non è un file regolare (una FIFO, un dispositivo o un socket), quindi non è una raccolta</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>impossibile scrivere {}: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>impossibile scrivere in {}: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>impossibile sostituire {}: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>impossibile creare la cartella {}: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>la melodia {} di {} è danneggiata ed è stata omessa: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>il nome della melodia {} di {} è danneggiato: i suoi caratteri di controllo sono mostrati come &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>non è stato aggiunto nulla; la raccolta è com’era</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n melodia non è stata aggiunta</numerusform>
            <numerusform>%n melodie non sono state aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n riga non è stata aggiunta</numerusform>
            <numerusform>%n righe non sono state aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n melodia è danneggiata in {}</numerusform>
            <numerusform>%n melodie sono danneggiate in {}</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n melodia non è stata scritta</numerusform>
            <numerusform>%n melodie non sono state scritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Uso: tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1: il file è troncato; manca %n melodia alla fine</numerusform>
            <numerusform>%1: il file è troncato; mancano %n melodie alla fine</numerusform>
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
        <translation>Uso:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY separati da tabulazioni)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (una melodia per riga; lo standard input se manca)
  tonvale-cli collection export-rtttl FILE                (una riga RTTTL per melodia)
  tonvale-cli collection import FILE TUNEFILE...   (file RTTTL, MIDI e .ott, riconosciuti dal contenuto)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (un file per melodia, con il suo nome)
Le melodie sono numerate da 1; TEMPO va da 1 a 255 battiti al minuto.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; non è un numero di melodia</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>il tempo deve essere un numero da 1 a 255, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>una melodia ha bisogno di un nome</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>il nome di una melodia non può contenere tabulazioni, a capo o altri caratteri di controllo</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export richiede --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>il formato deve essere rtttl, mid, ott o wav, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>argomenti errati per &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>non c’è alcuna melodia %1 in %2 (ne contiene %n)</numerusform>
            <numerusform>non c’è alcuna melodia %1 in %2 (ne contiene %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>lo standard input</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Una raccolta conserva i nomi nel set di caratteri occidentale di Windows (Windows-1252), che non contiene &quot;%1&quot;. Scrivi il nome con altri caratteri.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (processo %2 dell’utente %3)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Raccolta Tonvale (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>Impossibile leggere (%1).</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Impossibile rinominare la melodia in (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>Impossibile creare (%1).</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Impossibile aggiungere la melodia a (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Impossibile salvare la melodia in (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Impossibile rimuovere la melodia da (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Impossibile spostare la melodia in (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Impossibile aprire (%1).</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Nome della melodia</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Devi scrivere un nome per la melodia.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Apri in sola &amp;lettura</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>file troppo grande</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è di sola lettura</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>file o cartella inesistente</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>c’è un file dove dovrebbe esserci una cartella</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>una cartella è d’intralcio</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>un collegamento simbolico è d’intralcio</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un file con quel nome è d’intralcio</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>il disco ha segnalato un errore di input/output</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Passa alla modalità Raccolta</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Passa alla modalità Tastierino</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Passa alla modalità Anteprima melodia</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Passa alla modalità Tasti da premere</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Crea un nuovo file di raccolta da riempire</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Apre un file di raccolta esistente</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Chiude la raccolta aperta</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Sposta la voce selezionata di un posto in su</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Sposta la voce selezionata di un posto in giù</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Rinomina la voce selezionata della raccolta</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Rimuove la voce selezionata dalla raccolta</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Aggiorna la voce selezionata con le ultime modifiche</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Aggiunge la melodia come nuova voce della raccolta</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Genera l’anteprima della melodia corrente</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Riduce a icona la finestra</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Legge ad alta voce i tasti, da premere ascoltando</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Imposta la velocità di lettura</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Seleziona una melodia dall’elenco</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Mostra la finestra Informazioni</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Nessuna uscita audio disponibile: melodie e pressioni dei tasti suonano in silenzio</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Genera l’anteprima</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Riproduci / ferma l’anteprima</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Tempo o velocità di lettura su</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Tempo o velocità di lettura giù</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Leggi i tasti / ferma la lettura</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Pausa / riprendi la lettura</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Modalità Anteprima melodia</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Modalità Tasti da premere</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Modalità Tastierino</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Modalità Raccolta</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nuova raccolta</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Apri una raccolta</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Chiudi la raccolta</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Aggiungi la melodia alla raccolta</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Aggiorna la melodia selezionata</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Rinomina la melodia selezionata</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Rimuovi la melodia selezionata (dall’elenco)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Sposta su la melodia selezionata</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Sposta giù la melodia selezionata</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Riduci a icona la finestra</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Scorciatoie da tastiera:</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>le tue raccolte sono in %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>il file è occupato: un altro programma lo sta leggendo o modificando</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>il file non è più quello aperto: un altro programma l’ha sostituito, spostato o eliminato; riaprilo per vedere che cosa c’è ora</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>la raccolta non può essere modificata in sicurezza: accanto a essa c’è un file non di questo programma, dove una modifica tiene la copia che le serve per annullarsi</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>nessuna raccolta è aperta</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>impossibile leggere lo stato del file: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>impossibile eliminare una modifica non terminata: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>impossibile tenere la copia che serve per annullare una modifica: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>il file temporaneo %1 è d’intralcio; non l’ha lasciato questo programma (appartiene a un altro utente o a un altro programma), perciò non è stato rimosso</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>impossibile sostituire il file: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>il file è aperto in modifica in un altro programma</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>la sua cartella non è scrivibile, e una modifica deve tenervi la copia con cui annullarsi</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>la cartella del programma installato non accoglie raccolte: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>la raccolta è stata aperta in sola lettura</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>le raccolte del programma installato sono di sola lettura: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è di sola lettura</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>non hai il permesso di scrivere il file</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>il file è aperto in modifica in un altro programma: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>il file è troncato: manca %n melodia alla fine</numerusform>
            <numerusform>il file è troncato: mancano %n melodie alla fine</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>il numero di melodie è negativo</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>la melodia %1 è danneggiata: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>la raccolta non può contenere così tante melodie</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Incolla RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Salva anteprima come</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Copia come RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Salva anteprima come…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>Impossibile salvare l’anteprima come %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Melodia qui</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>il record è incompleto</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>conta %1 voci; una melodia ne contiene al massimo %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>la voce %1 non è una nota o una pausa valida</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>tabulazioni, a capo e altri caratteri di controllo del nome sono diventati spazi</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>il &quot;%1&quot; del nome è diventato &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>un numero va oltre la fine della traccia</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>un numero a lunghezza variabile supera i quattro byte</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>un evento va oltre la fine della traccia</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>un byte di dati vale 128 o più</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>un meta-evento dichiara %1 byte ma nella traccia ne restano solo %2</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>un evento di tempo deve contenere 3 byte</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>un tempo di 0 microsecondi per battito</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>i tempi delta sommano più di %1 tick</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>manca un evento dopo il suo tempo delta</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>un byte di dati si trova dove inizia un evento</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>un evento di sistema esclusivo va oltre la fine della traccia</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>il byte di stato %1 non è ammesso in un file</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>il file non inizia con un’intestazione MIDI (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>la lunghezza dell’intestazione %1 è errata</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>il formato %1 non viene letto (solo i formati 0 e 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>l’intestazione non annuncia alcuna traccia</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>la divisione temporale non è un formato SMPTE valido</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>la divisione temporale è di 0 tick per semiminima</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>Non è un file MIDI valido: al byte %1, %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>il blocco dichiara %1 byte ma ne seguono solo %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>l’intestazione annuncia %n traccia ma il file finisce dopo %1</numerusform>
            <numerusform>l’intestazione annuncia %n tracce ma il file finisce dopo %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Traccia %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>La traccia %1 contiene solo note di batteria (canale 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>La traccia %1 non contiene note.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>Il file contiene solo note di batteria (canale 10), che non hanno un’altezza con cui fare una melodia.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Il file non contiene note.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 è stata letta; anche la traccia %2 contiene note.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 è stata letta; anche le tracce %2 contengono note.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 è stata letta, quella più simile a una melodia; anche la traccia %2 contiene note.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 è stata letta, quella più simile a una melodia; anche le tracce %2 contengono note.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 battiti</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>La traccia %1 non ha l’evento di fine traccia: letta fino all’ultimo evento.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>Le tracce %1 non hanno l’evento di fine traccia: lette fino all’ultimo evento.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Le note non seguono il battito del file di %1 tick: la loro spaziatura mostra un battito di %2 tick, che fissa il tempo.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>La traccia %1 non contiene alcuna nota abbastanza lunga da sentirsi.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Il silenzio di %1 prima della prima nota è stato tolto.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>Il file non ha la traccia %1 (contiene %n traccia).</numerusform>
            <numerusform>Il file non ha la traccia %1 (contiene %n tracce).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n battito</numerusform>
            <numerusform>%n battiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>%n nota di batteria (canale 10) tralasciata.</numerusform>
            <numerusform>%n note di batteria (canale 10) tralasciate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n nota sovrapposta è stata accorciata o tolta: resta la nota più acuta che suona.</numerusform>
            <numerusform>%n note sovrapposte sono state accorciate o tolte: resta la nota più acuta che suona.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n cambio di tempo successivo non è stato seguito: il brano mantiene il suo primo tempo.</numerusform>
            <numerusform>%n cambi di tempo successivi non sono stati seguiti: il brano mantiene il suo primo tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n durata è stata arrotondata alla durata più vicina del compositore.</numerusform>
            <numerusform>%n durate sono state arrotondate alla durata più vicina del compositore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n silenzio è stato scritto come più pause che insieme ne fanno la durata.</numerusform>
            <numerusform>%n silenzi sono stati scritti come più pause che insieme ne fanno la durata.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Stampa la melodia della traccia N (predefinita: la traccia più simile a una
melodia) e il suo tempo; FILE &quot;-&quot; è lo standard input. Le modifiche sono
segnalate sullo standard error.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track richiede un numero</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>la traccia deve essere un numero da 1 in su</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>un solo FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>nessun FILE (&quot;-&quot; per lo standard input)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale non riesce a caricare l’uscita audio: melodie e tasti restano muti.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Uscita audio</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>xdg-open, che apre documenti e collegamenti su questo desktop, non è installato.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>Sul desktop non c’è un programma impostato per aprirlo.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Impossibile aprire (%1).</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>la canzone non ha alcun pattern</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>la suoneria finisce troppo presto</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>la parte dei comandi non contiene alcun comando sonoro</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>la parte dei comandi non annuncia una suoneria</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>il tipo di canzone %1 non è una suoneria semplice</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>qui è attesa un’intestazione di pattern</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>il pattern ripetuto qui non è mai stato definito</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>l’istruzione %1 non è nota</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>il valore di nota %1 non è noto</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>la durata di nota %1 non è nota</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>Non è una suoneria Smart Messaging valida: al byte %1, %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>La suoneria non contiene note.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Lo stile continuo o staccato è stato tralasciato: il compositore ha un solo stile.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n pattern in loop è stato letto una volta: il telefono ripete da sé una suoneria.</numerusform>
            <numerusform>%n pattern in loop sono stati letti una volta: il telefono ripete da sé una suoneria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n cambio di tempo successivo non è stato seguito: il brano mantiene il suo primo tempo.</numerusform>
            <numerusform>%n cambi di tempo successivi non sono stati seguiti: il brano mantiene il suo primo tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n durata col doppio punto o di terzina è stata arrotondata alla durata più vicina del compositore.</numerusform>
            <numerusform>%n durate col doppio punto o di terzina sono state arrotondate alla durata più vicina del compositore.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Stampa la melodia della suoneria e il suo tempo; FILE &quot;-&quot; è lo standard
input. Le modifiche sono segnalate sullo standard error.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import accetta un solo FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>sullo standard output</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Impossibile generare l’anteprima della melodia per un errore imprevisto del file.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>Il banco dei suoni (%1) è danneggiato.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>Impossibile rileggere l’anteprima (%1): %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>La melodia contiene una voce che l’anteprima non può suonare (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>Il modello (%1) non è un file regolare.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Impossibile leggere il modello (%1): %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>Il modello (%1) non è un file WAV mono a 16 bit vuoto.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>Impossibile scrivere l’anteprima (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>Impossibile sostituire l’anteprima (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>Impossibile creare l’anteprima (%1): %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>Il tempo %1 non è compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>Il banco dei suoni (%1) non è un file regolare.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>Impossibile leggere il banco dei suoni (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>Impossibile mettere al suo posto l’anteprima (%1): %2.</translation>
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
        <translation>Uso: tonvale [FILE.mcf]

Scrivere melodie per suonerie, ascoltarle e digitarle nel compositore di un telefono.
Apre la raccolta FILE.mcf se indicata; se Tonvale è già in esecuzione, la sua finestra
passa in primo piano e la apre.

  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce

Tonvale richiede una sessione grafica (uno schermo X11 o Wayland); tonvale-cli esegue gli
stessi controlli e conversioni senza. Tonvale installato tiene le raccolte in
$XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) e l’anteprima in
$XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: richiede una sessione grafica: impossibile aprire uno schermo X11 o Wayland (tonvale-cli funziona anche senza)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>impossibile modificare il file: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>nessuna raccolta è aperta</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>la raccolta è aperta in sola lettura</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>il file finisce inaspettatamente</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>impossibile leggere la dimensione del file</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>impossibile salvare il file su disco</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>impossibile accorciare il file</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>il tempo deve essere un numero intero da 1 a 255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>il carattere con codice %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>il numero è troppo grande</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 non è il nome di un’impostazione</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>l’impostazione %1 richiede &quot;=&quot; e un valore</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>l’impostazione %1 richiede un numero</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>l’impostazione d deve essere 1, 2, 4, 8, 16, 32 o 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>l’impostazione o deve essere una sola cifra</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>le impostazioni sono separate da virgole</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>una durata deve essere 1, 2, 4, 8, 16, 32 o 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>manca la lettera di una nota</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>una pausa non può essere diesis</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 non è una nota (da a a h, o p per una pausa)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>un’ottava è una sola cifra</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>una pausa non può essere bemolle</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>una nota ha al massimo un punto</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>L’impostazione %1 è stata ignorata: vengono letti solo d, o e b.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Le impostazioni %1 sono state ignorate: vengono letti solo d, o e b.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n diesis scritto come &quot;_&quot; è stato letto come &quot;#&quot;.</numerusform>
            <numerusform>%n diesis scritti come &quot;_&quot; sono stati letti come &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n bemolle (&quot;db&quot;) è stato letto come la nota un semitono sotto.</numerusform>
            <numerusform>%n bemolle (&quot;db&quot;) sono stati letti come la nota un semitono sotto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n diesis scritto prima della sua lettera (&quot;#f&quot;) è stato letto come diesis.</numerusform>
            <numerusform>%n diesis scritti prima della loro lettera (&quot;#f&quot;) sono stati letti come diesis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n diesis scritto dopo l’ottava (&quot;a5#&quot;) è stato letto come diesis.</numerusform>
            <numerusform>%n diesis scritti dopo l’ottava (&quot;a5#&quot;) sono stati letti come diesis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# o b# è stato scritto come f o c.</numerusform>
            <numerusform>%n e# o b# sono stati scritti come f o c.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n semibiscroma allungata a biscroma.</numerusform>
            <numerusform>%n semibiscrome allungate a biscrome.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>Non è un testo RTTTL valido: alla posizione %1, %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>mancano i due punti (RTTTL è nome:impostazioni:note)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>carattere inatteso: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>la parte delle note è vuota</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Raccolta di sola lettura</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>suonerie, tasto per tasto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Melodie per suonerie da
tastierini di telefono: scrivile,
ascoltale e digitale.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Realizzato dagli
sviluppatori di Tonvale.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>Sul web:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>La melodia è cambiata.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Vuoi scartare le modifiche?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Vuoi davvero rimuovere</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>la melodia selezionata?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>La melodia è stata alzata di %n ottava per rientrare nell’estensione del compositore.</numerusform>
            <numerusform>La melodia è stata alzata di %n ottave per rientrare nell’estensione del compositore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>La melodia è stata abbassata di %n ottava per rientrare nell’estensione del compositore.</numerusform>
            <numerusform>La melodia è stata abbassata di %n ottave per rientrare nell’estensione del compositore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n nota fuori dalle tre ottave del compositore spostata nell’ottava più vicina.</numerusform>
            <numerusform>%n note fuori dalle tre ottave del compositore spostate nell’ottava più vicina.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n pausa puntata scritta come due pause.</numerusform>
            <numerusform>%n pause puntate scritte ciascuna come due pause.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n pausa di biscroma puntata accorciata a biscroma.</numerusform>
            <numerusform>%n pause di biscroma puntate accorciate a biscroma.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Sono state tenute solo le prime 50 di %1 note (il compositore ne contiene 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>Il tempo %1 è diventato %2, il tempo disponibile più vicino.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Suono Wave (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Importa melodia</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Esporta melodia</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Suonerie (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Suoneria Smart Messaging (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Importa melodia…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Esporta melodia…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>Impossibile salvare la melodia come %1: %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>nessun file di output (-o OUT, o -o - per lo standard output)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>il tempo deve essere un numero intero da 1 a 255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Impossibile leggere %1: è una cartella.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Impossibile leggere %1: non è un file regolare (una FIFO, un dispositivo o un socket); passalo sullo standard input con -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 supera i 4 MB: non è una suoneria.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Un file MIDI non può essere più lento di 4 battiti al minuto: il tempo %1 è stato scritto come 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Reinstalla il programma per correggere il problema.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>La generazione dell’anteprima è stata interrotta per un errore del file.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>La lettura della sequenza di tasti è stata interrotta per un errore del file.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Impossibile trovare il file (%1).</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>Il file (%1) non è un file audio che il programma può riprodurre.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Impossibile aprire (%1).</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>Il suo formato non è riconosciuto.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>Il file (%1) è troncato.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>Non è stato possibile leggere %n melodia alla fine; le altre sono mostrate in sola lettura.</numerusform>
            <numerusform>Non è stato possibile leggere %n melodie alla fine; le altre sono mostrate in sola lettura.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Non è stato possibile usare il file.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>La raccolta (%1) è aperta in sola lettura.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>La raccolta (%1) è stata sostituita, spostata o eliminata da un altro programma.</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Non vi viene più scritto nulla; l’elenco mostra la raccolta com’era quando è stata aperta.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Raccolta di sola lettura</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Riapri</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Crea l’anteprima della melodia TEXT (o dello standard input) come file WAV;
OUT - la scrive sullo standard output. OUT è sostituito solo da un file completo.
T è il tempo in battiti al minuto, da 1 a 255 (predefinito 100); DIR contiene
tones.dat e melody.dat (predefinita: la cartella di tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo richiede un valore</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>il tempo deve essere un numero intero da 1 a 255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data richiede una cartella</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o richiede un nome di file</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>nessun file di output (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>Informazioni su Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Avvio di Tonvale</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Uso: tonvale-cli COMANDO [ARGOMENTI]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Controlla, converte e salva melodie di suoneria scritte nella notazione del
compositore di un telefono (per esempio &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>comando sconosciuto &quot;%1&quot; (vedi tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 contiene più di %2 MB; non è stato letto nulla</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>lo standard input</translation>
    </message>
</context>
</TS>
