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
    <name>Preview_File</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Nie można wygenerować podglądu melodii z powodu nieoczekiwanego błędu pliku.</translation>
    </message>
</context>
<context>
    <name>Reading_Speed</name>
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
</context>
</TS>
