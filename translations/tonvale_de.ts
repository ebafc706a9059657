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
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n Melodie wurde nicht hinzugefügt</numerusform>
            <numerusform>%n Melodien wurden nicht hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n Zeile wurde nicht hinzugefügt</numerusform>
            <numerusform>%n Zeilen wurden nicht hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n Melodie in {} ist beschädigt</numerusform>
            <numerusform>%n Melodien in {} sind beschädigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n Melodie wurde nicht geschrieben</numerusform>
            <numerusform>%n Melodien wurden nicht geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Aufruf: tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1: die Datei ist abgeschnitten; %n Melodie an ihrem Ende fehlt</numerusform>
            <numerusform>%1: die Datei ist abgeschnitten; %n Melodien an ihrem Ende fehlen</numerusform>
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
        <translation>Aufruf:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY durch Tabulatoren getrennt)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (eine Melodie je Zeile; ohne Datei die Standardeingabe)
  tonvale-cli collection export-rtttl FILE                (eine RTTTL-Zeile je Melodie)
  tonvale-cli collection import FILE TUNEFILE...   (RTTTL-, MIDI- und .ott-Dateien, nach Inhalt erkannt)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (eine Datei je Melodie, nach ihr benannt)
Melodien werden ab 1 gezählt; TEMPO ist 1 bis 255 Schläge pro Minute.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; ist keine Melodienummer</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>das Tempo muss eine Zahl von 1 bis 255 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>eine Melodie braucht einen Namen</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>ein Melodiename darf keinen Tabulator, keinen Zeilenumbruch und kein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export braucht --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>das Format muss rtttl, mid, ott oder wav sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>falsche Argumente für &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>es gibt keine Melodie %1 in %2 (sie enthält %n Melodie)</numerusform>
            <numerusform>es gibt keine Melodie %1 in %2 (sie enthält %n Melodien)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Eine Sammlung speichert Namen im westeuropäischen Windows-Zeichensatz (Windows-1252), der kein &quot;%1&quot; kennt. Schreiben Sie den Namen mit anderen Zeichen.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (Prozess %2 des Benutzers %3)</translation>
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
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist erschöpft</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>wo ein Ordner sein sollte, steht eine Datei</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>ein Ordner steht im Weg</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>ein symbolischer Link steht im Weg</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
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
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Keine Tonausgabe verfügbar: Melodien und Tastendrücke werden stumm abgespielt</translation>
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
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>Ihre eigenen Sammlungen liegen in %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>die Datei ist belegt: ein anderes Programm liest oder ändert sie</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>die Datei ist nicht mehr die, die geöffnet wurde: ein anderes Programm hat sie ersetzt, verschoben oder gelöscht; öffnen Sie sie erneut, um zu sehen, was jetzt dort liegt</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>die Sammlung kann nicht sicher geändert werden: neben ihr liegt eine fremde Datei an der Stelle, an der eine Änderung die Kopie ablegt, mit der sie sich rückgängig machen lässt</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>keine Sammlung ist geöffnet</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>der Zustand der Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>eine unvollendete Änderung konnte nicht beseitigt werden: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>die Kopie, mit der sich eine Änderung rückgängig machen lässt, konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>die temporäre Datei %1 steht im Weg; sie stammt nicht von diesem Programm (sie gehört einem anderen Benutzer oder Programm) und wurde daher nicht entfernt</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>die Datei konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>die Datei konnte nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>die Datei ist in einem anderen Programm zum Bearbeiten geöffnet</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>in ihren Ordner kann nicht geschrieben werden, und eine Änderung muss dort die Kopie ablegen, mit der sie sich rückgängig machen lässt</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>der Ordner des installierten Programms nimmt keine Sammlungen auf: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>die Sammlung wurde schreibgeschützt geöffnet</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>die Sammlungen des installierten Programms sind schreibgeschützt: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>Sie haben keine Berechtigung, die Datei zu schreiben</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>die Datei ist in einem anderen Programm zum Bearbeiten geöffnet: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>die Datei ist abgeschnitten: %n Melodie an ihrem Ende fehlt</numerusform>
            <numerusform>die Datei ist abgeschnitten: %n Melodien an ihrem Ende fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>die Anzahl der Melodien ist negativ</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>Melodie %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>die Sammlung kann nicht so viele Melodien aufnehmen</translation>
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
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>der Datensatz ist unvollständig</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>er zählt %1 Einträge; eine Melodie hat höchstens %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>Eintrag %1 ist keine gültige Note oder Pause</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>Tabulatoren, Zeilenumbrüche und andere Steuerzeichen des Namens wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>&quot;%1&quot; im Namen wurde zu &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>eine Zahl reicht über das Ende der Spur hinaus</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>eine Zahl variabler Länge ist länger als vier Bytes</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>ein Ereignis reicht über das Ende der Spur hinaus</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>ein Datenbyte ist 128 oder größer</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>ein Meta-Ereignis gibt %1 Bytes an, aber in der Spur sind nur noch %2 übrig</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>ein Tempo-Ereignis muss 3 Bytes enthalten</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>ein Tempo von 0 Mikrosekunden pro Schlag</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>die Delta-Zeiten ergeben zusammen mehr als %1 Ticks</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>nach seiner Delta-Zeit fehlt ein Ereignis</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>ein Datenbyte steht dort, wo ein Ereignis beginnt</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>ein SysEx-Ereignis reicht über das Ende der Spur hinaus</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>das Statusbyte %1 ist in einer Datei nicht erlaubt</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>die Datei beginnt nicht mit einem MIDI-Kopf (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>die Kopflänge %1 ist falsch</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>Format %1 wird nicht gelesen (nur die Formate 0 und 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>der Kopf kündigt keine Spur an</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>die Zeiteinteilung ist kein gültiges SMPTE-Format</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>die Zeiteinteilung ist 0 Ticks pro Viertelnote</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>Keine gültige MIDI-Datei: bei Byte %1 – %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>der Block gibt %1 Bytes an, aber es folgen nur %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>der Kopf kündigt %n Spur an, aber die Datei endet nach %1</numerusform>
            <numerusform>der Kopf kündigt %n Spuren an, aber die Datei endet nach %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Spur %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>Spur %1 enthält nur Schlagzeugnoten (Kanal 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>Spur %1 enthält keine Noten.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>Die Datei enthält nur Schlagzeugnoten (Kanal 10); sie haben keine Tonhöhe, aus der sich eine Melodie machen ließe.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Die Datei enthält keine Noten.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 wurde gelesen; Spur %2 enthält ebenfalls Noten.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 wurde gelesen; die Spuren %2 enthalten ebenfalls Noten.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 wurde gelesen, da sie am ehesten nach einer Melodie klingt; Spur %2 enthält ebenfalls Noten.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 wurde gelesen, da sie am ehesten nach einer Melodie klingt; die Spuren %2 enthalten ebenfalls Noten.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 Schläge</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>Spur %1 hat kein Spurende-Ereignis: bis zum letzten Ereignis gelesen.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>Die Spuren %1 haben kein Spurende-Ereignis: bis zum letzten Ereignis gelesen.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Die Noten halten sich nicht an den Schlag der Datei von %1 Ticks: ihre Abstände zeigen einen Schlag von %2 Ticks, der das Tempo bestimmt.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>Spur %1 enthält keine Note, die lang genug ist, um sie zu hören.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Die Stille von %1 vor der ersten Note wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>Die Datei hat keine Spur %1 (sie enthält %n Spur).</numerusform>
            <numerusform>Die Datei hat keine Spur %1 (sie enthält %n Spuren).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n Schlag</numerusform>
            <numerusform>%n Schläge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>%n Schlagzeugnote (Kanal 10) weggelassen.</numerusform>
            <numerusform>%n Schlagzeugnoten (Kanal 10) weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n überlappende Note wurde gekürzt oder weggelassen: die höchste klingende Note bleibt.</numerusform>
            <numerusform>%n überlappende Noten wurden gekürzt oder weggelassen: die höchste klingende Note bleibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n spätere Tempoänderung wurde nicht übernommen: die Melodie behält ihr erstes Tempo.</numerusform>
            <numerusform>%n spätere Tempoänderungen wurden nicht übernommen: die Melodie behält ihr erstes Tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n Länge wurde auf die nächste Länge des Melodie-Editors gerundet.</numerusform>
            <numerusform>%n Längen wurden auf die nächste Länge des Melodie-Editors gerundet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n Stille wurde als mehrere Pausen geschrieben, die zusammen ihre Länge ergeben.</numerusform>
            <numerusform>%n Stillen wurden als jeweils mehrere Pausen geschrieben, die zusammen ihre Länge ergeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Gibt die Melodie der Spur N (Vorgabe: die Spur, die am ehesten eine Melodie ist)
und ihr Tempo aus; FILE &quot;-&quot; ist die Standardeingabe. Änderungen werden auf der
Standardfehlerausgabe gemeldet.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track braucht eine Zahl</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>die Spur muss eine Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>nur eine FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>keine FILE (&quot;-&quot; für die Standardeingabe)</translation>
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
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>das Lied hat kein Muster</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>der Klingelton endet zu früh</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>der Befehlsteil enthält keinen Klangbefehl</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>der Befehlsteil kündigt keinen Klingelton an</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>Liedtyp %1 ist kein einfacher Klingelton</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>hier wird ein Musterkopf erwartet</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>das hier wiederholte Muster wurde nie festgelegt</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>die Anweisung %1 ist unbekannt</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>der Tonwert %1 ist unbekannt</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>die Notendauer %1 ist unbekannt</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>Kein gültiger Smart-Messaging-Klingelton: bei Byte %1 – %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>Der Klingelton enthält keine Noten.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Der Legato- oder Staccato-Stil wurde weggelassen: der Melodie-Editor kennt nur einen Stil.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n Muster mit Wiederholung wurde einmal gelesen: das Telefon wiederholt einen Klingelton von selbst.</numerusform>
            <numerusform>%n Muster mit Wiederholung wurden einmal gelesen: das Telefon wiederholt einen Klingelton von selbst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n spätere Tempoänderung wurde nicht übernommen: die Melodie behält ihr erstes Tempo.</numerusform>
            <numerusform>%n spätere Tempoänderungen wurden nicht übernommen: die Melodie behält ihr erstes Tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n doppelt punktierte oder triolische Länge wurde auf die nächste Länge des Melodie-Editors gerundet.</numerusform>
            <numerusform>%n doppelt punktierte oder triolische Längen wurden auf die nächste Länge des Melodie-Editors gerundet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Gibt die Melodie des Klingeltons und sein Tempo aus; FILE &quot;-&quot; ist die
Standardeingabe. Änderungen werden auf der Standardfehlerausgabe gemeldet.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import nimmt eine FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>in die Standardausgabe</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Die Melodievorschau kann wegen eines unerwarteten Dateifehlers nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>Die Tonbank (%1) ist beschädigt.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>Die Vorschau (%1) konnte nicht zurückgelesen werden: %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>Die Melodie enthält einen Eintrag, den die Vorschau nicht spielen kann (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>Die Vorlage (%1) ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Die Vorlage (%1) konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>Die Vorlage (%1) ist keine leere 16-Bit-Mono-WAV-Datei.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>Die Vorschau (%1) konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>Die Vorschau (%1) konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>Die Vorschau (%1) konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>Das Tempo %1 liegt nicht zwischen 1 und 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>Die Tonbank (%1) ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>Die Tonbank (%1) konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>Die Vorschau (%1) konnte nicht an ihren Platz gebracht werden: %2.</translation>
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
        <translation>Aufruf: tonvale [DATEI.mcf]

Klingeltöne schreiben, anhören und in den Melodie-Editor eines Handys eintippen.
Öffnet die Sammlung DATEI.mcf, wenn sie angegeben ist; läuft Tonvale bereits, kommt das
laufende Fenster nach vorn und öffnet sie.

  --help     diese Hilfe zeigen und beenden
  --version  die Version zeigen und beenden

Tonvale braucht eine grafische Sitzung (eine X11- oder Wayland-Anzeige); tonvale-cli
macht dieselben Prüfungen und Umwandlungen ohne sie. Ein installiertes Tonvale legt Ihre
Sammlungen in $XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) und seine
Hörprobe in $XDG_CACHE_HOME/tonvale (~/.cache/tonvale) ab.
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: braucht eine grafische Sitzung: keine X11- oder Wayland-Anzeige ließ sich öffnen (tonvale-cli funktioniert ohne)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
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
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>die Datei konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>keine Sammlung ist geöffnet</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>die Sammlung ist schreibgeschützt geöffnet</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>die Datei endet unerwartet</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>die Größe der Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>die Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>die Datei konnte nicht gekürzt werden</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>das Tempo muss eine ganze Zahl von 1 bis 255 sein</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>das Zeichen mit dem Code %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>die Zahl ist zu groß</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 ist nicht der Name einer Einstellung</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>die Einstellung %1 braucht &quot;=&quot; und einen Wert</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>die Einstellung %1 braucht eine Zahl</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>d muss 1, 2, 4, 8, 16, 32 oder 64 sein</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>o muss eine einzige Ziffer sein</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>Einstellungen werden durch Kommas getrennt</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>eine Dauer muss 1, 2, 4, 8, 16, 32 oder 64 sein</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>ein Notenbuchstabe fehlt</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>eine Pause kann nicht erhöht sein</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 ist keine Note (a bis h, oder p für eine Pause)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>eine Oktave ist eine einzige Ziffer</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>eine Pause kann nicht erniedrigt sein</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>eine Note hat höchstens einen Punkt</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>Die Einstellung %1 wurde ignoriert: nur d, o und b werden gelesen.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Die Einstellungen %1 wurden ignoriert: nur d, o und b werden gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n als &quot;_&quot; geschriebenes Kreuz wurde als &quot;#&quot; gelesen.</numerusform>
            <numerusform>%n als &quot;_&quot; geschriebene Kreuze wurden als &quot;#&quot; gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n Erniedrigung (&quot;db&quot;) wurde als die Note einen Halbton tiefer gelesen.</numerusform>
            <numerusform>%n Erniedrigungen (&quot;db&quot;) wurden als die Note einen Halbton tiefer gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n vor den Buchstaben geschriebenes Kreuz (&quot;#f&quot;) wurde als Kreuz gelesen.</numerusform>
            <numerusform>%n vor die Buchstaben geschriebene Kreuze (&quot;#f&quot;) wurden als Kreuze gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n nach der Oktave geschriebenes Kreuz (&quot;a5#&quot;) wurde als Kreuz gelesen.</numerusform>
            <numerusform>%n nach der Oktave geschriebene Kreuze (&quot;a5#&quot;) wurden als Kreuze gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# oder b# wurde als f oder c geschrieben.</numerusform>
            <numerusform>%n e# oder b# wurden als f oder c geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n Vierundsechzigstelnote auf eine Zweiunddreißigstel verlängert.</numerusform>
            <numerusform>%n Vierundsechzigstelnoten auf Zweiunddreißigstel verlängert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>Kein gültiger RTTTL-Text: an Stelle %1 – %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>ein Doppelpunkt fehlt (RTTTL ist Name:Einstellungen:Noten)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>unerwartetes Zeichen: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>der Notenteil ist leer</translation>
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
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Die Melodie wurde um %n Oktave nach oben verschoben, damit sie in den Umfang des Melodie-Editors passt.</numerusform>
            <numerusform>Die Melodie wurde um %n Oktaven nach oben verschoben, damit sie in den Umfang des Melodie-Editors passt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Die Melodie wurde um %n Oktave nach unten verschoben, damit sie in den Umfang des Melodie-Editors passt.</numerusform>
            <numerusform>Die Melodie wurde um %n Oktaven nach unten verschoben, damit sie in den Umfang des Melodie-Editors passt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n Note außerhalb der drei Oktaven des Melodie-Editors in die nächste Oktave verschoben.</numerusform>
            <numerusform>%n Noten außerhalb der drei Oktaven des Melodie-Editors in die nächste Oktave verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n punktierte Pause als zwei Pausen geschrieben.</numerusform>
            <numerusform>%n punktierte Pausen als je zwei Pausen geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n punktierte Zweiunddreißigstelpause auf eine Zweiunddreißigstel gekürzt.</numerusform>
            <numerusform>%n punktierte Zweiunddreißigstelpausen auf Zweiunddreißigstel gekürzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Nur die ersten 50 von %1 Noten wurden behalten (der Melodie-Editor fasst 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>Tempo %1 wurde zu %2, dem nächsten verfügbaren Tempo.</translation>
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
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>keine Ausgabedatei (-o OUT, oder -o - für die Standardausgabe)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>das Tempo muss eine ganze Zahl von 1 bis 255 sein</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>%1 kann nicht gelesen werden: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>%1 kann nicht gelesen werden: es ist keine reguläre Datei (eine FIFO, ein Gerät oder ein Socket); übergeben Sie es mit - auf der Standardeingabe.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 ist größer als 4 MB: das ist kein Klingelton.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Eine MIDI-Datei kann nicht langsamer als 4 Schläge pro Minute sein: das Tempo %1 wurde als 4 geschrieben.</translation>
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
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Erzeugt die Vorschau der Melodie TEXT (oder der Standardeingabe) als WAV-Datei;
OUT - schreibt sie auf die Standardausgabe. OUT wird nur durch eine vollständige
Datei ersetzt. T ist das Tempo in Schlägen pro Minute, 1 bis 255 (Vorgabe 100);
DIR enthält tones.dat und melody.dat (Vorgabe: der Ordner von tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo braucht einen Wert</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>das Tempo muss eine ganze Zahl von 1 bis 255 sein</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data braucht einen Ordner</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>keine Ausgabedatei (-o OUT)</translation>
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
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>unbekannter Befehl &quot;%1&quot; (siehe tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 enthält mehr als %2 MB; nichts wurde gelesen</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
</context>
</TS>
