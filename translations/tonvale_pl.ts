<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Kolekcja</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Klawiatura nut</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Podgląd melodii</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Sekwencja klawiszy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Czytaj</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Melodie kolekcji</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Otwiera stronę pomocy</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Odtwarza podgląd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Zatrzymuje podgląd</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Szybsze tempo</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Zwiększa tempo</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Wolniejsze tempo</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Zmniejsza tempo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Tempo w uderzeniach na minutę</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Zatrzymaj czytanie</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Zatrzymuje czytanie klawiszy</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Wstrzymuje czytanie</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Wznawia czytanie</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Przewiń melodię w górę</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Przewija melodię o wiersz w górę</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Przewiń melodię w dół</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Przewija melodię o wiersz w dół</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>Melodia, jeden wpis na nutę lub pauzę; w trybie Sekwencja klawiszy klawisze do naciśnięcia</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Błąd w melodii</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Co jest nie tak z melodią</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Generuje i odtwarza melodię</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Czyta klawisze do naciśnięcia w telefonie</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Wpisuje melodię myszą</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Melodie otwartego pliku kolekcji</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Szybkość czytania</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>Szybkość, z jaką czytane są klawisze</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Kolekcja tylko do odczytu</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>Kolekcję można czytać, ale nie zmieniać</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Nazwa melodii</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Enter zatwierdza nazwę, Esc anuluje</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Przewiń listę w górę</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Pokazuje melodie powyżej</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Przewiń listę w dół</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Pokazuje melodie poniżej</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Kolekcja do otwarcia</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Plik kolekcji przekazany przez drugie uruchomienie</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Wpisuje pauzę</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Wpisuje kropkę</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Krzyżyk</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Wpisuje krzyżyk</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Wpisuje spację między wpisami</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Usuwa znak przed kursorem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Usuwa znak za kursorem</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Wpisuje %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Wiersz pomocy</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>Melodia przekracza</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>limit %1 dźwięków</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Popraw zaznaczony dźwięk</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>melodia jest pusta</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: nie zawiera melodii</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} nie zawiera melodii RTTTL; nic nie dodano</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: nie zapisano, melodia &quot;{}&quot; jest nieprawidłowa</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>za dużo argumentów; ujmij melodię w cudzysłów, aby przekazać ją jako jeden TEKST</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} jest dowiązaniem symbolicznym; podaj ścieżkę samego pliku</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} jest folderem</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} nie jest zwykłym plikiem (to FIFO, urządzenie lub gniazdo); użyj -o -, aby pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} to {}, który to polecenie czyta; nie może go zastąpić</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} jest dowiązaniem symbolicznym utworzonym przez innego użytkownika; podaj ścieżkę samego folderu</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>Nie można odczytać {}: to folder.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Nie można odczytać {}: to nie jest zwykły plik (to FIFO, urządzenie lub gniazdo); przekaż go na standardowe wejście przez -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} nie jest zwykłym plikiem (to FIFO, urządzenie lub gniazdo), więc nie jest kolekcją</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>nie można zapisać {}: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>nie można zapisać w {}: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>nie można zastąpić {}: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>nie można utworzyć folderu {}: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>melodia {} z {} jest uszkodzona i została pominięta: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>nazwa melodii {} z {} jest uszkodzona: jej znaki sterujące są pokazane jako &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>nic nie dodano; kolekcja jest taka jak była</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>nie dodano %n melodii</numerusform>
            <numerusform>nie dodano %n melodii</numerusform>
            <numerusform>nie dodano %n melodii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>nie dodano %n wiersza</numerusform>
            <numerusform>nie dodano %n wierszy</numerusform>
            <numerusform>nie dodano %n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n melodia w {} jest uszkodzona</numerusform>
            <numerusform>%n melodie w {} są uszkodzone</numerusform>
            <numerusform>%n melodii w {} jest uszkodzonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>nie zapisano %n melodii</numerusform>
            <numerusform>nie zapisano %n melodii</numerusform>
            <numerusform>nie zapisano %n melodii</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Użycie: tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1: plik jest ucięty; na jego końcu brakuje %n melodii</numerusform>
            <numerusform>%1: plik jest ucięty; na jego końcu brakuje %n melodii</numerusform>
            <numerusform>%1: plik jest ucięty; na jego końcu brakuje %n melodii</numerusform>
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
        <translation>Użycie:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY rozdzielone tabulatorami)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (jedna melodia w wierszu; bez pliku standardowe wejście)
  tonvale-cli collection export-rtttl FILE                (jeden wiersz RTTTL na melodię)
  tonvale-cli collection import FILE TUNEFILE...   (pliki RTTTL, MIDI i .ott, rozpoznane po treści)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (jeden plik na melodię, nazwany jej nazwą)
Melodie są numerowane od 1; TEMPO to od 1 do 255 uderzeń na minutę.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; nie jest numerem melodii</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>tempo musi być liczbą od 1 do 255, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>melodia potrzebuje nazwy</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>nazwa melodii nie może zawierać tabulatora, końca wiersza ani innego znaku sterującego</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export wymaga --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>format musi być rtttl, mid, ott lub wav, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>błędne argumenty dla &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>w %2 nie ma melodii %1 (zawiera %n melodię)</numerusform>
            <numerusform>w %2 nie ma melodii %1 (zawiera %n melodie)</numerusform>
            <numerusform>w %2 nie ma melodii %1 (zawiera %n melodii)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Kolekcja zapisuje nazwy w zachodnioeuropejskim zestawie znaków Windows (Windows-1252), w którym nie ma &quot;%1&quot;. Zapisz nazwę innymi znakami.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (proces %2 użytkownika %3)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Kolekcja Tonvale (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>Nie można odczytać (%1).</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Nie można zmienić nazwy melodii w (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>Nie można utworzyć (%1).</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Nie można dodać melodii do (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Nie można zapisać melodii w (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Nie można usunąć melodii z (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Nie można przesunąć melodii w (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Nie można otworzyć (%1).</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Nazwa melodii</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Musisz wpisać nazwę melodii.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Otwórz tylko do &amp;odczytu</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>limit miejsca na dysku został wyczerpany</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>w miejscu folderu jest plik</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>przeszkadza folder</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>przeszkadza dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>przeszkadza plik o tej nazwie</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>dysk zgłosił błąd wejścia/wyjścia</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Przełącza do trybu Kolekcja</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Przełącza do trybu Klawiatura nut</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Przełącza do trybu Podgląd melodii</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Przełącza do trybu Sekwencja klawiszy</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Tworzy nowy plik kolekcji do wypełnienia</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Otwiera istniejący plik kolekcji</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Zamyka otwartą kolekcję</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Przesuwa zaznaczony element o jedno miejsce w górę</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Przesuwa zaznaczony element o jedno miejsce w dół</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Zmienia nazwę zaznaczonego elementu kolekcji</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Usuwa zaznaczony element z kolekcji</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Zapisuje ostatnie zmiany w zaznaczonym elemencie</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Dodaje bieżącą melodię jako nowy element kolekcji</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Generuje podgląd bieżącej melodii</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Minimalizuje okno programu</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Czyta klawisze na głos, by łatwo je naciskać ze słuchu</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Ustawia szybkość czytania</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Wybierz melodię z listy</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Pokazuje okno O programie</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Brak wyjścia dźwięku: melodie i naciśnięcia klawiszy odtwarzane są bez dźwięku</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Generuj podgląd</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Odtwórz / zatrzymaj podgląd</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Szybsze tempo lub czytanie</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Wolniejsze tempo lub czytanie</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Czytaj klawisze / zatrzymaj czytanie</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Wstrzymaj / wznów czytanie</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Tryb Podgląd melodii</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Tryb Sekwencja klawiszy</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Tryb Klawiatura nut</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Tryb Kolekcja</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nowa kolekcja</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Otwórz kolekcję</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Zamknij kolekcję</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Dodaj melodię do kolekcji</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Aktualizuj zaznaczoną melodię</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Zmień nazwę zaznaczonej melodii</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Usuń zaznaczoną melodię (z listy)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Przesuń zaznaczoną melodię w górę</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Przesuń zaznaczoną melodię w dół</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Minimalizuj okno</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Skróty klawiszowe:</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>twoje własne kolekcje są w %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>plik jest zajęty: inny program go czyta lub zmienia</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>plik nie jest już tym, który otwarto: inny program go zastąpił, przeniósł lub usunął; otwórz go ponownie, by zobaczyć, co jest tam teraz</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>kolekcji nie można bezpiecznie zmienić: obok niej leży obcy plik w miejscu, w którym edycja trzyma kopię potrzebną do jej cofnięcia</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>żadna kolekcja nie jest otwarta</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>nie udało się odczytać stanu pliku: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>nie udało się usunąć niedokończonej edycji: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>nie udało się zachować kopii potrzebnej do cofnięcia edycji: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>przeszkadza plik tymczasowy %1; nie pozostawił go ten program (należy do innego użytkownika lub programu), więc nie został usunięty</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>nie udało się utworzyć pliku: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>nie udało się zastąpić pliku: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>plik jest otwarty do edycji w innym programie</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>nie udało się otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>do jej folderu nie można pisać, a edycja musi tam trzymać kopię, dzięki której można ją cofnąć</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>folder zainstalowanego programu nie przyjmuje kolekcji: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>kolekcję otwarto tylko do odczytu</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>kolekcje zainstalowanego programu są tylko do odczytu: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>nie masz uprawnień do zapisu pliku</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>plik jest otwarty do edycji w innym programie: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>plik jest ucięty: na jego końcu brakuje %n melodii</numerusform>
            <numerusform>plik jest ucięty: na jego końcu brakuje %n melodii</numerusform>
            <numerusform>plik jest ucięty: na jego końcu brakuje %n melodii</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>liczba melodii jest ujemna</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>melodia %1 jest uszkodzona: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>kolekcja nie pomieści tylu melodii</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Wklej RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Zapisz podgląd jako</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Kopiuj jako RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Zapisz podgląd jako…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>Nie można zapisać podglądu jako %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Tu melodia</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>rekord jest niepełny</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>liczy wpisów: %1; melodia ma ich najwyżej %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>wpis %1 nie jest prawidłową nutą ani pauzą</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>tabulatory, końce wierszy i inne znaki sterujące nazwy zamieniono na spacje</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>&quot;%1&quot; w nazwie zamieniono na &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>liczba wychodzi poza koniec ścieżki</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>liczba o zmiennej długości ma więcej niż cztery bajty</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>zdarzenie wychodzi poza koniec ścieżki</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>bajt danych ma wartość 128 lub większą</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>metazdarzenie deklaruje bajtów: %1, a w ścieżce zostało tylko %2</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>zdarzenie tempa musi mieć 3 bajty</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>tempo 0 mikrosekund na miarę</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>suma czasów delta przekracza %1 tyknięć</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>po czasie delta brakuje zdarzenia</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>bajt danych stoi tam, gdzie zaczyna się zdarzenie</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>zdarzenie SysEx wychodzi poza koniec ścieżki</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>bajt statusu %1 jest niedozwolony w pliku</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>plik nie zaczyna się nagłówkiem MIDI (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>długość nagłówka %1 jest błędna</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>format %1 nie jest czytany (tylko formaty 0 i 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>nagłówek nie zapowiada żadnej ścieżki</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>podział czasu nie jest prawidłowym formatem SMPTE</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>podział czasu wynosi 0 tyknięć na ćwierćnutę</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>To nie jest prawidłowy plik MIDI: w bajcie %1 – %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>blok deklaruje bajtów: %1, a następuje tylko %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>nagłówek zapowiada %n ścieżkę, ale plik kończy się po %1</numerusform>
            <numerusform>nagłówek zapowiada %n ścieżki, ale plik kończy się po %1</numerusform>
            <numerusform>nagłówek zapowiada %n ścieżek, ale plik kończy się po %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Ścieżka %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>Ścieżka %1 zawiera tylko nuty perkusji (kanał 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>Ścieżka %1 nie zawiera nut.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>Plik zawiera tylko nuty perkusji (kanał 10), które nie mają wysokości, z której dałoby się zrobić melodię.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Plik nie zawiera nut.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 została odczytana; ścieżka %2 też zawiera nuty.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 została odczytana; ścieżki %2 też zawierają nuty.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 została odczytana jako najbardziej podobna do melodii; ścieżka %2 też zawiera nuty.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 została odczytana jako najbardziej podobna do melodii; ścieżki %2 też zawierają nuty.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 miary</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>Ścieżka %1 nie ma zdarzenia końca ścieżki: odczytano do ostatniego zdarzenia.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>Ścieżki %1 nie mają zdarzenia końca ścieżki: odczytano do ostatniego zdarzenia.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Nuty nie trzymają się miary pliku (tyknięć: %1): ich odstępy wskazują miarę (tyknięć: %2), która wyznacza tempo.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>Ścieżka %1 nie zawiera żadnej nuty na tyle długiej, by ją usłyszeć.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Pominięto ciszę trwającą %1 przed pierwszą nutą.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>Plik nie ma ścieżki %1 (zawiera %n ścieżkę).</numerusform>
            <numerusform>Plik nie ma ścieżki %1 (zawiera %n ścieżki).</numerusform>
            <numerusform>Plik nie ma ścieżki %1 (zawiera %n ścieżek).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n miarę</numerusform>
            <numerusform>%n miary</numerusform>
            <numerusform>%n miar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>Pominięto %n nutę perkusji (kanał 10).</numerusform>
            <numerusform>Pominięto %n nuty perkusji (kanał 10).</numerusform>
            <numerusform>Pominięto %n nut perkusji (kanał 10).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n nakładająca się nuta została skrócona lub pominięta: zostaje najwyższa brzmiąca nuta.</numerusform>
            <numerusform>%n nakładające się nuty zostały skrócone lub pominięte: zostaje najwyższa brzmiąca nuta.</numerusform>
            <numerusform>%n nakładających się nut zostało skróconych lub pominiętych: zostaje najwyższa brzmiąca nuta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n późniejsza zmiana tempa została pominięta: melodia zachowuje pierwsze tempo.</numerusform>
            <numerusform>%n późniejsze zmiany tempa zostały pominięte: melodia zachowuje pierwsze tempo.</numerusform>
            <numerusform>%n późniejszych zmian tempa zostało pominiętych: melodia zachowuje pierwsze tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n długość została zaokrąglona do najbliższej długości kompozytora.</numerusform>
            <numerusform>%n długości zostały zaokrąglone do najbliższej długości kompozytora.</numerusform>
            <numerusform>%n długości zostało zaokrąglonych do najbliższej długości kompozytora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n cisza została zapisana jako kilka pauz, które razem dają jej długość.</numerusform>
            <numerusform>%n cisze zostały zapisane jako kilka pauz, które razem dają ich długość.</numerusform>
            <numerusform>%n cisz zostało zapisanych jako kilka pauz, które razem dają ich długość.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Wypisuje melodię ścieżki N (domyślnie: ścieżki najbardziej podobnej do melodii)
i jej tempo; FILE &quot;-&quot; to standardowe wejście. Zmiany są zgłaszane na
standardowe wyjście błędów.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track wymaga liczby</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>ścieżka musi być liczbą od 1</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>tylko jeden FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>brak FILE (&quot;-&quot; dla standardowego wejścia)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale nie może załadować wyjścia dźwięku, więc melodie i klawisze będą nieme.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Wyjście dźwięku</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>Program xdg-open, który otwiera dokumenty i odnośniki na tym pulpicie, nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>Na pulpicie nie ustawiono programu, który go otworzy.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Niepowodzenie operacji</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Nie można otworzyć (%1).</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>utwór nie ma żadnego wzorca</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>dzwonek kończy się za wcześnie</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>część poleceń nie zawiera polecenia dźwięku</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>część poleceń nie zapowiada dzwonka</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>typ utworu %1 nie jest zwykłym dzwonkiem</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>w tym miejscu oczekiwany jest nagłówek wzorca</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>powtórzony tu wzorzec nigdy nie został zdefiniowany</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>instrukcja %1 jest nieznana</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>wartość nuty %1 jest nieznana</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>długość nuty %1 jest nieznana</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>To nie jest prawidłowy dzwonek Smart Messaging: w bajcie %1 – %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>Dzwonek nie zawiera nut.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Pominięto styl ciągły lub staccato: kompozytor ma tylko jeden styl.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n zapętlony wzorzec odczytano raz: telefon sam powtarza dzwonek.</numerusform>
            <numerusform>%n zapętlone wzorce odczytano raz: telefon sam powtarza dzwonek.</numerusform>
            <numerusform>%n zapętlonych wzorców odczytano raz: telefon sam powtarza dzwonek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n późniejsza zmiana tempa została pominięta: melodia zachowuje pierwsze tempo.</numerusform>
            <numerusform>%n późniejsze zmiany tempa zostały pominięte: melodia zachowuje pierwsze tempo.</numerusform>
            <numerusform>%n późniejszych zmian tempa zostało pominiętych: melodia zachowuje pierwsze tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n długość z podwójną kropką lub triolowa została zaokrąglona do najbliższej długości kompozytora.</numerusform>
            <numerusform>%n długości z podwójną kropką lub triolowe zostały zaokrąglone do najbliższej długości kompozytora.</numerusform>
            <numerusform>%n długości z podwójną kropką lub triolowych zostało zaokrąglonych do najbliższej długości kompozytora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Wypisuje melodię dzwonka i jej tempo; FILE &quot;-&quot; to standardowe wejście.
Zmiany są zgłaszane na standardowe wyjście błędów.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import przyjmuje jeden FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>na standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Nie można wygenerować podglądu melodii z powodu nieoczekiwanego błędu pliku.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>Bank dźwięków (%1) jest uszkodzony.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>Nie udało się ponownie odczytać podglądu (%1): %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>Melodia zawiera wpis, którego podgląd nie umie zagrać (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>Szablon (%1) nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Nie udało się odczytać szablonu (%1): %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>Szablon (%1) nie jest pustym 16-bitowym plikiem WAV mono.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>Nie udało się zapisać podglądu (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>Nie udało się zastąpić podglądu (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>Nie udało się utworzyć podglądu (%1): %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>Tempo %1 nie mieści się w zakresie od 1 do 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>Bank dźwięków (%1) nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>Nie udało się odczytać banku dźwięków (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>Nie udało się umieścić podglądu (%1) na miejscu: %2.</translation>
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
        <translation>Użycie: tonvale [PLIK.mcf]

Pisz melodie dzwonków, słuchaj ich i wpisuj je do kompozytora w telefonie. Otwiera
kolekcję PLIK.mcf, jeśli ją podano; gdy Tonvale już działa, jego okno wychodzi na wierzch
i ją otwiera.

  --help     pokaż tę pomoc i zakończ
  --version  pokaż wersję i zakończ

Tonvale wymaga sesji graficznej (ekranu X11 lub Wayland); tonvale-cli wykonuje te same
sprawdzenia i konwersje bez niej. Zainstalowany Tonvale trzyma kolekcje w
$XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies), a podgląd w
$XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: wymaga sesji graficznej: nie udało się otworzyć ekranu X11 ani Wayland (tonvale-cli działa bez niego)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>nie udało się zmienić pliku: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>żadna kolekcja nie jest otwarta</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>kolekcja jest otwarta tylko do odczytu</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>plik niespodziewanie się kończy</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>nie udało się odczytać rozmiaru pliku</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>nie udało się odczytać pliku</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>nie udało się zapisać pliku na dysku</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>nie udało się skrócić pliku</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>tempo musi być liczbą całkowitą od 1 do 255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>znak o kodzie %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>liczba jest za duża</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 nie jest nazwą ustawienia</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>ustawienie %1 wymaga &quot;=&quot; i wartości</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>ustawienie %1 wymaga liczby</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>d musi wynosić 1, 2, 4, 8, 16, 32 lub 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>o musi być jedną cyfrą</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>ustawienia oddziela się przecinkami</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>długość musi wynosić 1, 2, 4, 8, 16, 32 lub 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>brakuje litery nuty</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>pauza nie może mieć krzyżyka</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 nie jest nutą (od a do h albo p dla pauzy)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>oktawa to jedna cyfra</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>pauza nie może mieć bemola</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>nuta ma najwyżej jedną kropkę</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>Zignorowano ustawienie %1: czytane są tylko d, o i b.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Zignorowano ustawienia %1: czytane są tylko d, o i b.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n krzyżyk zapisany jako &quot;_&quot; odczytano jako &quot;#&quot;.</numerusform>
            <numerusform>%n krzyżyki zapisane jako &quot;_&quot; odczytano jako &quot;#&quot;.</numerusform>
            <numerusform>%n krzyżyków zapisanych jako &quot;_&quot; odczytano jako &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n bemol (&quot;db&quot;) odczytano jako nutę o półton niższą.</numerusform>
            <numerusform>%n bemole (&quot;db&quot;) odczytano jako nuty o półton niższe.</numerusform>
            <numerusform>%n bemoli (&quot;db&quot;) odczytano jako nuty o półton niższe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n krzyżyk zapisany przed literą (&quot;#f&quot;) odczytano jako krzyżyk.</numerusform>
            <numerusform>%n krzyżyki zapisane przed literami (&quot;#f&quot;) odczytano jako krzyżyki.</numerusform>
            <numerusform>%n krzyżyków zapisanych przed literami (&quot;#f&quot;) odczytano jako krzyżyki.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n krzyżyk zapisany po oktawie (&quot;a5#&quot;) odczytano jako krzyżyk.</numerusform>
            <numerusform>%n krzyżyki zapisane po oktawie (&quot;a5#&quot;) odczytano jako krzyżyki.</numerusform>
            <numerusform>%n krzyżyków zapisanych po oktawie (&quot;a5#&quot;) odczytano jako krzyżyki.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# lub b# zapisano jako f lub c.</numerusform>
            <numerusform>%n e# lub b# zapisano jako f lub c.</numerusform>
            <numerusform>%n e# lub b# zapisano jako f lub c.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n sześćdziesięcioczwórkę wydłużono do trzydziestodwójki.</numerusform>
            <numerusform>%n sześćdziesięcioczwórki wydłużono do trzydziestodwójek.</numerusform>
            <numerusform>%n sześćdziesięcioczwórek wydłużono do trzydziestodwójek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>To nie jest prawidłowy tekst RTTTL: na pozycji %1 – %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>brakuje dwukropka (RTTTL to nazwa:ustawienia:nuty)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>nieoczekiwany znak: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>część z nutami jest pusta</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Klawiatura
nut</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Kolekcja</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Czytaj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nazwij</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Wyżej</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Niżej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Kolekcja tylko do odczytu</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>dzwonki, klawisz po klawiszu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Melodie dzwonków dla
klawiatur telefonów: napisz,
posłuchaj i wpisz.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Stworzone przez
zespół Tonvale.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>W sieci:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>Melodia została zmieniona.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Czy odrzucić zmiany?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Czy na pewno usunąć</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>zaznaczoną melodię?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Melodię przeniesiono o %n oktawę w górę, by zmieściła się w skali kompozytora.</numerusform>
            <numerusform>Melodię przeniesiono o %n oktawy w górę, by zmieściła się w skali kompozytora.</numerusform>
            <numerusform>Melodię przeniesiono o %n oktaw w górę, by zmieściła się w skali kompozytora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Melodię przeniesiono o %n oktawę w dół, by zmieściła się w skali kompozytora.</numerusform>
            <numerusform>Melodię przeniesiono o %n oktawy w dół, by zmieściła się w skali kompozytora.</numerusform>
            <numerusform>Melodię przeniesiono o %n oktaw w dół, by zmieściła się w skali kompozytora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n nutę spoza trzech oktaw kompozytora przeniesiono do najbliższej oktawy.</numerusform>
            <numerusform>%n nuty spoza trzech oktaw kompozytora przeniesiono do najbliższej oktawy.</numerusform>
            <numerusform>%n nut spoza trzech oktaw kompozytora przeniesiono do najbliższej oktawy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n pauzę z kropką zapisano jako dwie pauzy.</numerusform>
            <numerusform>%n pauzy z kropką zapisano jako po dwie pauzy.</numerusform>
            <numerusform>%n pauz z kropką zapisano jako po dwie pauzy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n pauzę trzydziestodwójkową z kropką skrócono do trzydziestodwójki.</numerusform>
            <numerusform>%n pauzy trzydziestodwójkowe z kropką skrócono do trzydziestodwójek.</numerusform>
            <numerusform>%n pauz trzydziestodwójkowych z kropką skrócono do trzydziestodwójek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Zachowano tylko pierwsze 50 nut z %1 (kompozytor mieści 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>Tempo %1 zmieniono na %2, najbliższe dostępne tempo.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Dźwięk Wave (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Importuj melodię</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Eksportuj melodię</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Dzwonki (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Dzwonek Smart Messaging (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Importuj melodię…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Eksportuj melodię…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>Nie można zapisać melodii jako %1: %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>brak pliku wyjściowego (-o OUT albo -o - dla standardowego wyjścia)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>tempo musi być liczbą całkowitą od 1 do 255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Nie można odczytać %1: to folder.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Nie można odczytać %1: to nie jest zwykły plik (to FIFO, urządzenie lub gniazdo); przekaż go na standardowe wejście przez -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 ma ponad 4 MB: to nie jest dzwonek.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Plik MIDI nie może być wolniejszy niż 4 uderzenia na minutę: tempo %1 zapisano jako 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Zainstaluj program ponownie, aby usunąć problem.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>Generowanie podglądu melodii zostało przerwane z powodu błędu pliku.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>Czytanie sekwencji klawiszy zostało przerwane z powodu błędu pliku.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Nie można znaleźć pliku (%1).</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>Plik (%1) nie jest plikiem dźwiękowym, który program może odtworzyć.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Nie można otworzyć (%1).</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>Jego format nie jest rozpoznawany.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>Plik (%1) jest niekompletny.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>Nie można odczytać %n melodii na jego końcu; pozostałe są pokazane tylko do odczytu.</numerusform>
            <numerusform>Nie można odczytać %n melodii na jego końcu; pozostałe są pokazane tylko do odczytu.</numerusform>
            <numerusform>Nie można odczytać %n melodii na jego końcu; pozostałe są pokazane tylko do odczytu.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Niepowodzenie operacji</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Nie można użyć pliku.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>Kolekcja (%1) jest otwarta tylko do odczytu.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>Kolekcja (%1) została zastąpiona, przeniesiona lub usunięta przez inny program.</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Nic więcej nie jest do niej zapisywane; lista pokazuje kolekcję taką, jaka była przy otwarciu.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Kolekcja tylko do odczytu</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Otwórz ponownie</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Tworzy podgląd melodii TEXT (lub standardowego wejścia) jako plik WAV;
OUT - zapisuje go na standardowe wyjście. OUT jest zastępowany tylko pełnym
plikiem. T to tempo w uderzeniach na minutę, od 1 do 255 (domyślnie 100);
DIR zawiera tones.dat i melody.dat (domyślnie: folder tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo wymaga wartości</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>tempo musi być liczbą całkowitą od 1 do 255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data wymaga folderu</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>brak pliku wyjściowego (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>O programie Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Uruchamianie Tonvale</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Użycie: tonvale-cli POLECENIE [ARGUMENTY]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Sprawdza, przekształca i zapisuje melodie dzwonków zapisane w notacji
kompozytora telefonu (na przykład &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>nieznane polecenie &quot;%1&quot; (zobacz tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 zawiera ponad %2 MB; nic nie odczytano</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
</context>
</TS>
