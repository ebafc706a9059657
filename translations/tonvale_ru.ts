<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Сборник</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Панель нот</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Прослушивание мелодии</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Нажатия клавиш</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать звук</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Мелодии сборника</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Открывает страницу справки</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Проигрывает мелодию</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Останавливает проигрывание</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Темп выше</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Увеличивает темп</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Темп ниже</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Уменьшает темп</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Темп в ударах в минуту</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Остановить чтение</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Останавливает чтение нажатий</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Приостанавливает чтение</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Продолжает чтение</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Прокрутить мелодию вверх</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Прокручивает мелодию на строку вверх</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Прокрутить мелодию вниз</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Прокручивает мелодию на строку вниз</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Мелодия</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>Мелодия, по записи на ноту или паузу; в режиме «Нажатия клавиш» — клавиши для нажатия</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Ошибка в мелодии</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Что не так с мелодией</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Создаёт и проигрывает мелодию</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Читает клавиши, которые нужно нажать на телефоне</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Набирает мелодию мышью</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Мелодии открытого файла сборника</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Скорость чтения</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>Скорость, с которой читаются клавиши</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Сборник только для чтения</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>Сборник можно читать, но нельзя изменять</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Название мелодии</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Enter сохраняет название, Esc отменяет</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Прокрутить список вверх</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Показывает мелодии выше</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Прокрутить список вниз</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Показывает мелодии ниже</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Сборник для открытия</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Файл сборника, переданный при повторном запуске</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Вводит паузу</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Вводит точку</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Диез</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Вводит диез</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Вводит пробел между записями</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Удаляет символ перед курсором</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Удаляет символ после курсора</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Вводит %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Строка подсказки</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>Мелодия превышает</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>предел в %1 нот</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Исправьте выделенную ноту</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>мелодия пуста</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: не содержит мелодий</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} не содержит мелодий RTTTL; ничего не добавлено</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: не записано, мелодия &quot;{}&quot; неверна</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>слишком много аргументов; заключите мелодию в кавычки, чтобы передать её одним ТЕКСТОМ</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} — символическая ссылка; укажите путь к самому файлу</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} — папка</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} — не обычный файл (FIFO, устройство или сокет); используйте -o -, чтобы писать в стандартный вывод</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} — это {}, который эта команда читает; заменять его нельзя</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} — символическая ссылка, созданная другим пользователем; укажите путь к самой папке</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>Не удаётся прочитать {}: это папка.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Не удаётся прочитать {}: это не обычный файл (FIFO, устройство или сокет); передайте его на стандартный ввод через -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} — не обычный файл (FIFO, устройство или сокет), а значит, не сборник</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>не удалось записать {}: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>не удалось записать в {}: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>не удалось заменить {}: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>не удаётся создать папку {}: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>мелодия {} из {} повреждена и пропущена: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>название мелодии {} из {} повреждено: его управляющие символы показаны как &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>ничего не добавлено; сборник не изменился</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n мелодия не добавлена</numerusform>
            <numerusform>%n мелодии не добавлены</numerusform>
            <numerusform>%n мелодий не добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n строка не добавлена</numerusform>
            <numerusform>%n строки не добавлены</numerusform>
            <numerusform>%n строк не добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n мелодия в {} повреждена</numerusform>
            <numerusform>%n мелодии в {} повреждены</numerusform>
            <numerusform>%n мелодий в {} повреждено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n мелодия не записана</numerusform>
            <numerusform>%n мелодии не записаны</numerusform>
            <numerusform>%n мелодий не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Использование: tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1: файл обрезан; в его конце не хватает %n мелодии</numerusform>
            <numerusform>%1: файл обрезан; в его конце не хватает %n мелодий</numerusform>
            <numerusform>%1: файл обрезан; в его конце не хватает %n мелодий</numerusform>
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
        <translation>Использование:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY через табуляцию)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (по мелодии в строке; без файла — стандартный ввод)
  tonvale-cli collection export-rtttl FILE                (по строке RTTTL на мелодию)
  tonvale-cli collection import FILE TUNEFILE...   (файлы RTTTL, MIDI и .ott, по содержимому)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (по файлу на мелодию, с её названием)
Мелодии нумеруются с 1; TEMPO — от 1 до 255 ударов в минуту.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; — не номер мелодии</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>темп должен быть числом от 1 до 255, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>мелодии нужно название</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>название мелодии не может содержать табуляцию, перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export требует --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>формат должен быть rtttl, mid, ott или wav, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>неверные аргументы для &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>в %2 нет мелодии %1 (в нём %n мелодия)</numerusform>
            <numerusform>в %2 нет мелодии %1 (в нём %n мелодии)</numerusform>
            <numerusform>в %2 нет мелодии %1 (в нём %n мелодий)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Сборник хранит названия в западноевропейской кодировке Windows (Windows-1252), в которой нет &quot;%1&quot;. Напишите название другими символами.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (процесс %2 пользователя %3)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Сборник Tonvale (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>Не удаётся прочитать (%1).</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Не удаётся переименовать мелодию в (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>Не удаётся создать (%1).</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Не удаётся добавить мелодию в (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Не удаётся сохранить мелодию в (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Не удаётся удалить мелодию из (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Не удаётся переместить мелодию в (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Не удаётся открыть (%1).</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Название мелодии</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Введите название мелодии.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Открыть только для &amp;чтения</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>на месте папки находится файл</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>мешает папка</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>мешает символическая ссылка</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>мешает файл с таким именем</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Переключает в режим «Сборник»</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Переключает в режим «Панель нот»</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Переключает в режим «Прослушивание»</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Переключает в режим «Нажатия клавиш»</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Создаёт новый файл сборника для заполнения</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Открывает существующий файл сборника</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Закрывает открытый сборник</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Перемещает выбранную мелодию на шаг вверх</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Перемещает выбранную мелодию на шаг вниз</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Переименовывает выбранную мелодию сборника</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Удаляет выбранную мелодию из сборника</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Сохраняет последние изменения в выбранной мелодии</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Добавляет текущую мелодию в сборник</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Создаёт звук текущей мелодии для прослушивания</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Закрывает программу</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Сворачивает окно программы</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Читает вслух нажатия, чтобы легко набирать на слух</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Задаёт скорость чтения</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Выберите мелодию из списка</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Показывает окно «О программе»</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Вывод звука недоступен: мелодии и нажатия клавиш воспроизводятся без звука</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Создать звук мелодии</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Играть / остановить мелодию</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Темп или скорость чтения выше</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Темп или скорость чтения ниже</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Читать нажатия / остановить чтение</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Приостановить / продолжить чтение</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Режим «Прослушивание»</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Режим «Нажатия клавиш»</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Режим «Панель нот»</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Режим «Сборник»</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Новый сборник</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Открыть сборник</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Закрыть сборник</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Добавить мелодию в сборник</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Обновить выбранную мелодию</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Переименовать выбранную мелодию</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Удалить выбранную мелодию (в списке)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Переместить выбранную мелодию вверх</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Переместить выбранную мелодию вниз</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Сочетания клавиш:</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>ваши собственные сборники находятся в %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>файл занят: другая программа читает или изменяет его</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>файл уже не тот, что был открыт: другая программа заменила, переместила или удалила его; откройте его снова, чтобы увидеть, что там теперь</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>сборник нельзя безопасно изменить: рядом с ним лежит чужой файл там, где правка хранит копию для своей отмены</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>ни один сборник не открыт</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>не удалось прочитать состояние файла: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>не удалось убрать незавершённую правку: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>не удалось сохранить копию для отмены правки: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>мешает временный файл %1; его оставила не эта программа (он принадлежит другому пользователю или другой программе), поэтому он не удалён</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>не удалось создать файл: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>не удалось заменить файл: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>файл открыт для правки в другой программе</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>в его папку нельзя писать, а правке нужно хранить там копию для своей отмены</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>папка установленной программы не принимает сборники: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>сборник открыт только для чтения</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>сборники установленной программы доступны только для чтения: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>у вас нет прав на запись файла</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>файл открыт для правки в другой программе: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>файл обрезан: в его конце не хватает %n мелодии</numerusform>
            <numerusform>файл обрезан: в его конце не хватает %n мелодий</numerusform>
            <numerusform>файл обрезан: в его конце не хватает %n мелодий</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>число мелодий отрицательно</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>мелодия %1 повреждена: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>сборник не вмещает столько мелодий</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Вставить RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Сохранить звук как</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Копировать как RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Сохранить звук как…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>Не удалось сохранить звук как %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Мелодия здесь</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>запись неполная</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>в ней записей: %1; в мелодии их не больше %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>запись %1 — не допустимая нота или пауза</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>табуляции, переводы строк и другие управляющие символы названия заменены пробелами</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>&quot;%1&quot; в названии заменено на &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>число выходит за конец дорожки</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>число переменной длины длиннее четырёх байтов</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>событие выходит за конец дорожки</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>байт данных равен 128 или больше</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>метасобытие заявляет байтов: %1, но в дорожке осталось только %2</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>событие темпа должно содержать 3 байта</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>темп 0 микросекунд на долю</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>сумма дельта-времён превышает %1 тиков</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>после дельта-времени нет события</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>байт данных стоит там, где начинается событие</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>событие SysEx выходит за конец дорожки</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>байт состояния %1 недопустим в файле</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>файл не начинается с заголовка MIDI (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>длина заголовка %1 неверна</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>формат %1 не читается (только форматы 0 и 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>заголовок не объявляет ни одной дорожки</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>деление времени — недопустимый формат SMPTE</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>деление времени — 0 тиков на четвертную ноту</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>Недопустимый файл MIDI: в байте %1 — %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>блок заявляет байтов: %1, но далее следует только %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>заголовок объявляет %n дорожку, но файл заканчивается после %1</numerusform>
            <numerusform>заголовок объявляет %n дорожки, но файл заканчивается после %1</numerusform>
            <numerusform>заголовок объявляет %n дорожек, но файл заканчивается после %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Дорожка %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>Дорожка %1 содержит только ноты ударных (канал 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>Дорожка %1 не содержит нот.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>Файл содержит только ноты ударных (канал 10), у которых нет высоты, чтобы составить мелодию.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Файл не содержит нот.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 прочитана; дорожка %2 тоже содержит ноты.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 прочитана; дорожки %2 тоже содержат ноты.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 прочитана как самая похожая на мелодию; дорожка %2 тоже содержит ноты.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 прочитана как самая похожая на мелодию; дорожки %2 тоже содержат ноты.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 доли</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>У дорожки %1 нет события конца дорожки: прочитана до последнего события.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>У дорожек %1 нет события конца дорожки: прочитаны до последнего события.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Ноты не следуют доле файла (тиков: %1): их расстановка показывает долю (тиков: %2), которая и задаёт темп.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>Дорожка %1 не содержит ни одной ноты, достаточно долгой, чтобы её услышать.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Тишина в %1 перед первой нотой отброшена.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>В файле нет дорожки %1 (в нём %n дорожка).</numerusform>
            <numerusform>В файле нет дорожки %1 (в нём %n дорожки).</numerusform>
            <numerusform>В файле нет дорожки %1 (в нём %n дорожек).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n долю</numerusform>
            <numerusform>%n доли</numerusform>
            <numerusform>%n долей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>Пропущена %n нота ударных (канал 10).</numerusform>
            <numerusform>Пропущены %n ноты ударных (канал 10).</numerusform>
            <numerusform>Пропущено %n нот ударных (канал 10).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n перекрывающаяся нота укорочена или отброшена: остаётся самая высокая звучащая нота.</numerusform>
            <numerusform>%n перекрывающиеся ноты укорочены или отброшены: остаётся самая высокая звучащая нота.</numerusform>
            <numerusform>%n перекрывающихся нот укорочено или отброшено: остаётся самая высокая звучащая нота.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n последующее изменение темпа не учтено: мелодия сохраняет первый темп.</numerusform>
            <numerusform>%n последующих изменения темпа не учтены: мелодия сохраняет первый темп.</numerusform>
            <numerusform>%n последующих изменений темпа не учтено: мелодия сохраняет первый темп.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n длительность округлена до ближайшей длительности композитора.</numerusform>
            <numerusform>%n длительности округлены до ближайшей длительности композитора.</numerusform>
            <numerusform>%n длительностей округлено до ближайшей длительности композитора.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n промежуток тишины записан несколькими паузами, дающими в сумме его длину.</numerusform>
            <numerusform>%n промежутка тишины записаны несколькими паузами, дающими в сумме их длину.</numerusform>
            <numerusform>%n промежутков тишины записано несколькими паузами, дающими в сумме их длину.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Выводит мелодию дорожки N (по умолчанию — дорожки, больше всего похожей на
мелодию) и её темп; FILE &quot;-&quot; — стандартный ввод. Изменения сообщаются в
стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track требует число</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>дорожка должна быть числом от 1</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>только один FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>нет FILE (&quot;-&quot; — стандартный ввод)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale не может загрузить звуковой вывод, поэтому мелодии и нажатия звучат беззвучно.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Звуковой вывод</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>Не установлена программа xdg-open, которая открывает документы и ссылки на этом рабочем столе.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>На рабочем столе не настроена программа, чтобы открыть его.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Сбой операции</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Не удаётся открыть (%1).</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>в мелодии нет ни одного шаблона</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>мелодия звонка обрывается слишком рано</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>в части команд нет звуковой команды</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>часть команд не объявляет мелодию звонка</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>тип мелодии %1 — не обычная мелодия звонка</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>здесь ожидается заголовок шаблона</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>повторяемый здесь шаблон не был определён</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>инструкция %1 неизвестна</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>значение ноты %1 неизвестно</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>длительность ноты %1 неизвестна</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>Недопустимая мелодия Smart Messaging: в байте %1 — %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>Мелодия звонка не содержит нот.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Стиль «непрерывно» или «стаккато» отброшен: у композитора только один стиль.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n зацикленный шаблон прочитан один раз: телефон сам повторяет мелодию звонка.</numerusform>
            <numerusform>%n зацикленных шаблона прочитаны один раз: телефон сам повторяет мелодию звонка.</numerusform>
            <numerusform>%n зацикленных шаблонов прочитано один раз: телефон сам повторяет мелодию звонка.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n последующее изменение темпа не учтено: мелодия сохраняет первый темп.</numerusform>
            <numerusform>%n последующих изменения темпа не учтены: мелодия сохраняет первый темп.</numerusform>
            <numerusform>%n последующих изменений темпа не учтено: мелодия сохраняет первый темп.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n длительность с двумя точками или триольная округлена до ближайшей длительности композитора.</numerusform>
            <numerusform>%n длительности с двумя точками или триольные округлены до ближайшей длительности композитора.</numerusform>
            <numerusform>%n длительностей с двумя точками или триольных округлено до ближайшей длительности композитора.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Выводит мелодию звонка и её темп; FILE &quot;-&quot; — стандартный ввод.
Изменения сообщаются в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import принимает один FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>в стандартный вывод</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Не удаётся создать звук мелодии из-за непредвиденной ошибки файла.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>Банк звуков (%1) повреждён.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>Не удалось прочитать обратно файл звука мелодии (%1): %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>В мелодии есть запись, которую нельзя озвучить (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>Шаблон (%1) — не обычный файл.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Не удалось прочитать шаблон (%1): %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>Шаблон (%1) — не пустой 16-битный монофонический WAV-файл.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>Не удалось записать файл звука мелодии (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>Не удалось заменить файл звука мелодии (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>Не удалось создать файл звука мелодии (%1): %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>Темп %1 не входит в диапазон от 1 до 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>Банк звуков (%1) — не обычный файл.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>Не удалось прочитать банк звуков (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>Не удалось поставить на место файл звука мелодии (%1): %2.</translation>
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
        <translation>Использование: tonvale [ФАЙЛ.mcf]

Пишите мелодии звонков, слушайте их и набирайте их в композиторе телефона. Открывает
сборник ФАЙЛ.mcf, если он указан; если Tonvale уже запущен, его окно выходит на передний
план и открывает сборник.

  --help     показать эту справку и выйти
  --version  показать версию и выйти

Tonvale нужен графический сеанс (дисплей X11 или Wayland); tonvale-cli выполняет те же
проверки и преобразования без него. Установленный Tonvale хранит ваши сборники в
$XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies), а прослушиваемую
мелодию — в $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: нужен графический сеанс: не удалось открыть дисплей X11 или Wayland (tonvale-cli работает и без него)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>не удалось изменить файл: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>ни один сборник не открыт</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>сборник открыт только для чтения</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>файл неожиданно обрывается</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>не удалось прочитать размер файла</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>не удалось записать файл</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>не удалось сохранить файл на диск</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>не удалось укоротить файл</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значение</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>темп должен быть целым числом от 1 до 255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>символ с кодом %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>число слишком велико</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 — не название параметра</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>параметру %1 нужны &quot;=&quot; и значение</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>параметру %1 нужно число</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>d должно быть 1, 2, 4, 8, 16, 32 или 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>o должно быть одной цифрой</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>параметры разделяются запятыми</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>длительность должна быть 1, 2, 4, 8, 16, 32 или 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>нет буквы ноты</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>у паузы не может быть диеза</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 — не нота (от a до h или p для паузы)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>октава — это одна цифра</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>у паузы не может быть бемоля</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>у ноты не больше одной точки</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>Параметр %1 пропущен: читаются только d, o и b.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Параметры %1 пропущены: читаются только d, o и b.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n диез, записанный как &quot;_&quot;, прочитан как &quot;#&quot;.</numerusform>
            <numerusform>%n диеза, записанных как &quot;_&quot;, прочитаны как &quot;#&quot;.</numerusform>
            <numerusform>%n диезов, записанных как &quot;_&quot;, прочитаны как &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n бемоль (&quot;db&quot;) прочитан как нота на полутон ниже.</numerusform>
            <numerusform>%n бемоля (&quot;db&quot;) прочитаны как ноты на полутон ниже.</numerusform>
            <numerusform>%n бемолей (&quot;db&quot;) прочитаны как ноты на полутон ниже.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n диез, записанный перед буквой (&quot;#f&quot;), прочитан как диез.</numerusform>
            <numerusform>%n диеза, записанных перед буквой (&quot;#f&quot;), прочитаны как диезы.</numerusform>
            <numerusform>%n диезов, записанных перед буквой (&quot;#f&quot;), прочитаны как диезы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n диез, записанный после октавы (&quot;a5#&quot;), прочитан как диез.</numerusform>
            <numerusform>%n диеза, записанных после октавы (&quot;a5#&quot;), прочитаны как диезы.</numerusform>
            <numerusform>%n диезов, записанных после октавы (&quot;a5#&quot;), прочитаны как диезы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# или b# записан как f или c.</numerusform>
            <numerusform>%n e# или b# записаны как f или c.</numerusform>
            <numerusform>%n e# или b# записаны как f или c.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n шестьдесят четвёртая нота удлинена до тридцать второй.</numerusform>
            <numerusform>%n шестьдесят четвёртые ноты удлинены до тридцать вторых.</numerusform>
            <numerusform>%n шестьдесят четвёртых нот удлинено до тридцать вторых.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>Недопустимый текст RTTTL: в позиции %1 — %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>не хватает двоеточия (RTTTL — это имя:параметры:ноты)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>неожиданный символ: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>часть с нотами пуста</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Нажатия</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Панель
нот</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Сборник</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Назвать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Сборник только для чтения</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>мелодии звонка по клавишам</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Мелодии звонка для
клавиатуры телефона:
пишите, слушайте, набирайте.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Создано
разработчиками Tonvale.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Почта:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>В сети:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>Мелодия изменена.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Отменить изменения?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Вы действительно хотите</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>удалить выбранную мелодию?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Мелодия перенесена на %n октаву вверх, чтобы уложиться в диапазон композитора.</numerusform>
            <numerusform>Мелодия перенесена на %n октавы вверх, чтобы уложиться в диапазон композитора.</numerusform>
            <numerusform>Мелодия перенесена на %n октав вверх, чтобы уложиться в диапазон композитора.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>Мелодия перенесена на %n октаву вниз, чтобы уложиться в диапазон композитора.</numerusform>
            <numerusform>Мелодия перенесена на %n октавы вниз, чтобы уложиться в диапазон композитора.</numerusform>
            <numerusform>Мелодия перенесена на %n октав вниз, чтобы уложиться в диапазон композитора.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n нота вне трёх октав композитора перенесена в ближайшую октаву.</numerusform>
            <numerusform>%n ноты вне трёх октав композитора перенесены в ближайшую октаву.</numerusform>
            <numerusform>%n нот вне трёх октав композитора перенесено в ближайшую октаву.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n пауза с точкой записана двумя паузами.</numerusform>
            <numerusform>%n паузы с точкой записаны двумя паузами каждая.</numerusform>
            <numerusform>%n пауз с точкой записано двумя паузами каждая.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n тридцать вторая пауза с точкой укорочена до тридцать второй.</numerusform>
            <numerusform>%n тридцать вторые паузы с точкой укорочены до тридцать вторых.</numerusform>
            <numerusform>%n тридцать вторых пауз с точкой укорочено до тридцать вторых.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Сохранены только первые 50 нот из %1 (композитор вмещает 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>Темп %1 заменён на %2 — ближайший доступный темп.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Звук Wave (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Импорт мелодии</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Экспорт мелодии</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Мелодии звонка (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Мелодия Smart Messaging (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Импорт мелодии…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Экспорт мелодии…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>Не удалось сохранить мелодию как %1: %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>нет выходного файла (-o OUT или -o - для стандартного вывода)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>темп должен быть целым числом от 1 до 255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Не удаётся прочитать %1: это папка.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Не удаётся прочитать %1: это не обычный файл (FIFO, устройство или сокет); передайте его на стандартный ввод через -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 больше 4 МБ: это не мелодия звонка.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Файл MIDI не может быть медленнее 4 ударов в минуту: темп %1 записан как 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Переустановите программу, чтобы устранить проблему.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>Создание звука мелодии прервано из-за ошибки файла.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>Чтение последовательности клавиш прервано из-за ошибки файла.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Не удаётся найти файл (%1).</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>Файл (%1) не является звуковым файлом, который программа может воспроизвести.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Не удаётся открыть (%1).</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>Его формат не распознан.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>Файл (%1) обрезан.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>Не удалось прочитать %n мелодию в его конце; остальные показаны только для чтения.</numerusform>
            <numerusform>Не удалось прочитать %n мелодии в его конце; остальные показаны только для чтения.</numerusform>
            <numerusform>Не удалось прочитать %n мелодий в его конце; остальные показаны только для чтения.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Сбой операции</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Не удалось использовать файл.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>Сборник (%1) открыт только для чтения.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>Сборник (%1) заменён, перемещён или удалён другой программой.</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>В него больше ничего не записывается; список показывает сборник таким, каким он был открыт.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Сборник только для чтения</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Открыть снова</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Создаёт звук мелодии TEXT (или стандартного ввода) в виде WAV-файла;
OUT - пишет его в стандартный вывод. OUT заменяется только полным файлом.
T — темп в ударах в минуту, от 1 до 255 (по умолчанию 100); DIR содержит
tones.dat и melody.dat (по умолчанию — папка tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo требует значение</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>темп должен быть целым числом от 1 до 255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data требует папку</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o требует имя файла</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>нет выходного файла (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>О программе Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Запуск Tonvale</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Использование: tonvale-cli КОМАНДА [АРГУМЕНТЫ]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Проверяет, преобразует и сохраняет мелодии звонка, записанные в нотации
композитора телефона (например, &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>неизвестная команда &quot;%1&quot; (см. tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 содержит больше %2 МБ; ничего не прочитано</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
</context>
</TS>
