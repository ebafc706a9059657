<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Melodievorschau</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Melodien der Sammlung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Öffnet die Hilfeseite</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Spielt die Vorschau ab</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Beendet die Vorschau</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Tempo höher</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Erhöht das Tempo</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Tempo niedriger</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Senkt das Tempo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Tempo in Schlägen pro Minute</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Beendet das Vorlesen der Tastenfolge</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Hält das Vorlesen an</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Setzt das Vorlesen fort</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Melodie nach oben rollen</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Rollt die Melodie eine Zeile nach oben</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Melodie nach unten rollen</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Rollt die Melodie eine Zeile nach unten</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodie</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>Die Melodie, ein Eintrag je Note oder Pause; im Modus Tastenfolge die zu drückenden Tasten</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Fehler in der Melodie</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Was an der Melodie falsch ist</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Erzeugt die Melodie und spielt sie ab</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Liest die am Telefon zu drückenden Tasten vor</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Gibt die Melodie mit der Maus ein</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Die Melodien der geöffneten Sammlungsdatei</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Lesetempo</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>Das Tempo, in dem die Tasten vorgelesen werden</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Schreibgeschützte Sammlung</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>Die Sammlung kann gelesen, aber nicht geändert werden</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Name der Melodie</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Eingabetaste übernimmt den Namen, Esc bricht ab</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Liste nach oben rollen</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Zeigt die Melodien darüber</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Liste nach unten rollen</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Zeigt die Melodien darunter</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Zu öffnende Sammlung</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Eine Sammlungsdatei, übergeben von einem zweiten Programmstart</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Gibt eine Pause ein</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Gibt einen Punkt ein</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Gibt ein Kreuz ein</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Gibt ein Leerzeichen zwischen Einträgen ein</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Löscht das Zeichen vor dem Cursor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Löscht das Zeichen nach dem Cursor</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Gibt %1 ein</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Hilfezeile</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>Melodie überschreitet</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>die Grenze von %1 Tönen</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Markierten Ton korrigieren</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>die Melodie ist leer</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: enthält keine Melodie</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} enthält keine RTTTL-Melodie; nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: nicht geschrieben, die Melodie &quot;{}&quot; ist ungültig</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>zu viele Argumente; setzen Sie die Melodie in Anführungszeichen, um sie als ein TEXT zu übergeben</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} ist ein symbolischer Link; geben Sie den Pfad der Datei selbst an</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} ist ein Ordner</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} ist keine reguläre Datei (eine FIFO, ein Gerät oder ein Socket); mit -o - wird auf die Standardausgabe geschrieben</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} ist {}, das dieser Befehl liest; er darf es nicht ersetzen</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} ist ein symbolischer Link eines anderen Benutzers; geben Sie den Pfad des Ordners selbst an</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>{} kann nicht gelesen werden: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>{} kann nicht gelesen werden: es ist keine reguläre Datei (eine FIFO, ein Gerät oder ein Socket); übergeben Sie es mit - auf der Standardeingabe.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} ist keine reguläre Datei (eine FIFO, ein Gerät oder ein Socket), also keine Sammlung</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>{} konnte nicht geschrieben werden: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>in {} konnte nicht geschrieben werden: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>{} konnte nicht ersetzt werden: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>der Ordner {} kann nicht angelegt werden: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>Melodie {} von {} ist beschädigt und wurde ausgelassen: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>der Name von Melodie {} von {} ist beschädigt: seine Steuerzeichen werden als &quot;?&quot; gezeigt</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>nichts wurde hinzugefügt; die Sammlung ist unverändert</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Tonvale-Sammlung (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>(%1) kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Die Melodie in (%1) kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>(%1) kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Die Melodie kann nicht zu (%1) hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Die Melodie kann nicht in (%1) gespeichert werden.</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Die Melodie kann nicht aus (%1) entfernt werden.</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Die Melodie in (%1) kann nicht verschoben werden.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>(%1) kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Name der Melodie</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Bitte geben Sie einen Namen für die Melodie ein.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Schreibgeschützt ö&amp;ffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Wechselt in den Modus Sammlung</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Wechselt in den Modus Tastenfeld</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Wechselt in den Modus Melodievorschau</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Wechselt in den Modus Tastenfolge</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Legt eine neue Sammlungsdatei zum Befüllen an</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Öffnet eine vorhandene Sammlungsdatei</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Schließt die geöffnete Sammlung</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Schiebt den gewählten Eintrag eine Stelle nach oben</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Schiebt den gewählten Eintrag eine Stelle nach unten</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Benennt den gewählten Eintrag der Sammlung um</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Entfernt den gewählten Eintrag aus der Sammlung</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Übernimmt die letzten Änderungen in den gewählten Eintrag</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Fügt die Melodie als neuen Eintrag zur Sammlung hinzu</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Erzeugt die Vorschau der aktuellen Melodie</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Minimiert das Programmfenster</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Liest die Tastenfolge vor, damit Sie bequem mittippen können</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Stellt das Lesetempo ein</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Wählen Sie eine Melodie aus der Liste</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Zeigt das Info-Fenster</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Vorschau erzeugen</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Vorschau abspielen / stoppen</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Tempo oder Lesetempo höher</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Tempo oder Lesetempo niedriger</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Tastenfolge vorlesen / Vorlesen beenden</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Vorlesen anhalten / fortsetzen</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Modus Melodievorschau</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Modus Tastenfolge</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Modus Tastenfeld</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Modus Sammlung</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Sammlung öffnen</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Sammlung schließen</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Melodie zur Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Gewählte Melodie aktualisieren</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Gewählte Melodie umbenennen</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Gewählte Melodie entfernen (aus der Liste)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Gewählte Melodie nach oben</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Gewählte Melodie nach unten</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Tastenkürzel:</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>RTTTL einfügen</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Vorschau speichern unter</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Als RTTTL kopieren</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Vorschau speichern unter …</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>Die Vorschau konnte nicht als %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Melodie hier</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale kann seine Tonausgabe nicht laden; Melodien und Tastenfolgen bleiben daher stumm.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Tonausgabe</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>xdg-open, das auf diesem Desktop Dokumente und Links öffnet, ist nicht installiert.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>Auf dem Desktop ist kein Programm zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>(%1) kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Preview_File</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Die Melodievorschau kann wegen eines unerwarteten Dateifehlers nicht erzeugt werden.</translation>
    </message>
</context>
<context>
    <name>Reading_Speed</name>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Melodievorschau</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Tasten-
feld</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Benennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Lesetempo</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Schreibgeschützte Sammlung</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>Klingeltöne, Taste für Taste</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Klingeltonmelodien für
Handytastaturen: schreiben,
anhören und eintippen.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Von den Tonvale-
Entwicklern.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>Im Web:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>Die Melodie wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Möchten Sie die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Möchten Sie die gewählte Melodie</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Wave-Klang (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Melodie importieren</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Melodie exportieren</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Klingeltöne (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Smart-Messaging-Klingelton (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Melodie importieren …</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Melodie exportieren …</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>Die Melodie konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Bitte installieren Sie das Programm neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>Das Erzeugen der Melodievorschau wurde wegen eines Dateifehlers abgebrochen.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>Das Vorlesen der Tastenfolge wurde wegen eines Dateifehlers abgebrochen.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Die Datei (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>Die Datei (%1) ist keine Tondatei, die das Programm abspielen kann.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>(%1) kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>Ihr Format wird nicht verstanden.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>Die Datei (%1) ist unvollständig.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>%n Melodie an ihrem Ende konnte nicht gelesen werden; die übrigen werden nur zum Lesen angezeigt.</numerusform>
            <numerusform>%n Melodien an ihrem Ende konnten nicht gelesen werden; die übrigen werden nur zum Lesen angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Die Datei konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>Die Sammlung (%1) ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>Die Sammlung (%1) wurde von einem anderen Programm ersetzt, verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Es wird nichts mehr hineingeschrieben; die Liste zeigt die Sammlung, wie sie geöffnet wurde.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Schreibgeschützte Sammlung</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Erneut öffnen</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>Über Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Tonvale startet</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Aufruf: tonvale-cli BEFEHL [ARGUMENTE]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Prüft, wandelt und speichert Klingeltonmelodien in der Notation des
Melodie-Editors eines Telefons (zum Beispiel &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
</context>
</TS>
