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
    <name>Preview_File</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Impossibile generare l’anteprima della melodia per un errore imprevisto del file.</translation>
    </message>
</context>
<context>
    <name>Reading_Speed</name>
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
</context>
</TS>
