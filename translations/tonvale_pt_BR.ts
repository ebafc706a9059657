<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Teclado de notas</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Prévia da melodia</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Teclas a pressionar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Mais devagar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Melodias da coleção</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Abre a página de ajuda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Toca a prévia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Para a prévia</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Aumentar andamento</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Aumenta o andamento</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Diminuir andamento</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Diminui o andamento</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Andamento em batidas por minuto</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Parar a leitura</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Para a leitura das teclas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Pausa a leitura</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Continua a leitura</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Rolar a melodia para cima</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Rola a melodia uma linha para cima</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Rolar a melodia para baixo</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Rola a melodia uma linha para baixo</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>A melodia, uma entrada por nota ou pausa; no modo Teclas a pressionar, as teclas a pressionar</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Erro na melodia</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>O que está errado na melodia</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Gera e toca a melodia</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Lê as teclas a pressionar no celular</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Digita a melodia com o mouse</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>As melodias do arquivo de coleção aberto</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Velocidade de leitura</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>A velocidade com que as teclas são lidas</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Coleção somente leitura</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>A coleção pode ser lida, mas não alterada</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Nome da melodia</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Enter mantém o nome, Esc cancela</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Rolar a lista para cima</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Mostra as melodias acima</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Rolar a lista para baixo</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Mostra as melodias abaixo</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Coleção a abrir</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Um arquivo de coleção entregue por uma segunda execução</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Digita uma pausa</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Digita um ponto</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Sustenido</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Digita um sustenido</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Digita um espaço entre as entradas</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Apaga o caractere antes do cursor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Apaga o caractere depois do cursor</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Digita %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Linha de ajuda</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>A melodia excede</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>o limite de %1 notas</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Corrija a nota destacada</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>a melodia está vazia</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: não contém nenhuma melodia</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} não contém nenhuma melodia RTTTL; nada foi adicionado</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: não gravado, a melodia &quot;{}&quot; não é válida</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>argumentos demais; coloque a melodia entre aspas para passá-la como um só TEXTO</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} é um link simbólico; informe o caminho do próprio arquivo</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} é uma pasta</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} não é um arquivo comum (um FIFO, um dispositivo ou um socket); use -o - para gravar na saída padrão</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} é {}, que este comando lê; ele não pode substituí-lo</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} é um link simbólico criado por outro usuário; informe o caminho da própria pasta</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>Não é possível ler {}: é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Não é possível ler {}: não é um arquivo comum (um FIFO, um dispositivo ou um socket); passe-o pela entrada padrão com -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} não é um arquivo comum (um FIFO, um dispositivo ou um socket), portanto não é uma coleção</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>não foi possível gravar {}: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>não foi possível gravar em {}: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>não foi possível substituir {}: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>não é possível criar a pasta {}: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>a melodia {} de {} está danificada e foi omitida: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>o nome da melodia {} de {} está danificado: seus caracteres de controle aparecem como &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>nada foi adicionado; a coleção está como estava</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n melodia não foi adicionada</numerusform>
            <numerusform>%n melodias não foram adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n linha não foi adicionada</numerusform>
            <numerusform>%n linhas não foram adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n melodia está danificada em {}</numerusform>
            <numerusform>%n melodias estão danificadas em {}</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n melodia não foi gravada</numerusform>
            <numerusform>%n melodias não foram gravadas</numerusform>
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
            <numerusform>%1: o arquivo está cortado; falta %n melodia no final</numerusform>
            <numerusform>%1: o arquivo está cortado; faltam %n melodias no final</numerusform>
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
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY separados por tabulações)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (uma melodia por linha; a entrada padrão se não houver)
  tonvale-cli collection export-rtttl FILE                (uma linha RTTTL por melodia)
  tonvale-cli collection import FILE TUNEFILE...   (arquivos RTTTL, MIDI e .ott, pelo conteúdo)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (um arquivo por melodia, com o nome dela)
As melodias são numeradas a partir de 1; TEMPO vai de 1 a 255 batidas por minuto.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; não é um número de melodia</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>o andamento deve ser um número de 1 a 255, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>uma melodia precisa de um nome</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>o nome de uma melodia não pode conter tabulação, quebra de linha nem outro caractere de controle</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export precisa de --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>o formato deve ser rtttl, mid, ott ou wav, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>argumentos errados para &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>não há nenhuma melodia %1 em %2 (ela contém %n melodia)</numerusform>
            <numerusform>não há nenhuma melodia %1 em %2 (ela contém %n melodias)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Uma coleção guarda os nomes no conjunto de caracteres ocidental do Windows (Windows-1252), que não tem &quot;%1&quot;. Escreva o nome com outros caracteres.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (processo %2 do usuário %3)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Coleção do Tonvale (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>Não é possível ler (%1).</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Não é possível renomear a melodia em (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>Não é possível criar (%1).</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Não é possível adicionar a melodia a (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Não é possível salvar a melodia em (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Não é possível remover a melodia de (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Não é possível mover a melodia em (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Não é possível abrir (%1).</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Nome da melodia</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Você precisa digitar um nome para a melodia.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erro de arquivo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Abrir somente &amp;leitura</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>arquivo grande demais</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>há um arquivo onde deveria haver uma pasta</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>uma pasta está no caminho</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>um link simbólico está no caminho</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>um arquivo com esse nome está no caminho</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>o disco relatou um erro de entrada/saída</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Muda para o modo Coleção</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Muda para o modo Teclado de notas</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Muda para o modo Prévia da melodia</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Muda para o modo Teclas a pressionar</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Cria um novo arquivo de coleção para preencher</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Abre um arquivo de coleção existente</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Fecha a coleção aberta</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Move o item selecionado uma posição para cima</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Move o item selecionado uma posição para baixo</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Renomeia o item selecionado da coleção</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Remove o item selecionado da coleção</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Atualiza o item selecionado com as últimas alterações</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Adiciona a melodia atual como novo item da coleção</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Gera a prévia da melodia atual</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Fecha o programa</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Minimiza a janela do programa</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Lê as teclas em voz alta para você ouvir e pressionar</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Define a velocidade de leitura</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Selecione uma melodia da lista</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Mostra a janela Sobre</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Nenhuma saída de som disponível: melodias e teclas pressionadas tocam em silêncio</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Gerar a prévia</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Tocar / parar a prévia</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Aumentar andamento ou velocidade de leitura</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Diminuir andamento ou velocidade de leitura</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Ler as teclas / parar a leitura</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Pausar / continuar a leitura</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Modo Prévia da melodia</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Modo Teclas a pressionar</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Modo Teclado de notas</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Modo Coleção</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nova coleção</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Abrir uma coleção</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Fechar a coleção</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Adicionar a melodia à coleção</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Atualizar a melodia selecionada</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Renomear a melodia selecionada</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Remover a melodia selecionada (na lista)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Mover a melodia selecionada para cima</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Mover a melodia selecionada para baixo</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Minimizar a janela</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Atalhos de teclado:</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>suas próprias coleções ficam em %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>o arquivo está ocupado: outro programa o está lendo ou alterando</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>o arquivo não é mais o que foi aberto: outro programa o substituiu, moveu ou excluiu; abra-o de novo para ver o que há agora</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>a coleção não pode ser alterada com segurança: ao lado dela há um arquivo que não é deste programa, onde uma edição guarda a cópia de que precisa para se desfazer</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>nenhuma coleção está aberta</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>não foi possível ler o estado do arquivo: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>não foi possível remover uma edição inacabada: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>não foi possível guardar a cópia de que uma edição precisa para se desfazer: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>o arquivo temporário %1 está no caminho; não foi este programa que o deixou (ele pertence a outro usuário ou a outro programa), então não foi removido</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>não foi possível criar o arquivo: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>não foi possível substituir o arquivo: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>o arquivo está aberto para edição em outro programa</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>a pasta dele não pode ser gravada, e uma edição precisa guardar lá a cópia com que se desfaz</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>a pasta do programa instalado não aceita coleções: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>a coleção foi aberta somente para leitura</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>as coleções do programa instalado são somente leitura: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>você não tem permissão para gravar o arquivo</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>o arquivo está aberto para edição em outro programa: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>o arquivo está cortado: falta %n melodia no final</numerusform>
            <numerusform>o arquivo está cortado: faltam %n melodias no final</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>o número de melodias é negativo</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>a melodia %1 está danificada: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>a coleção não comporta tantas melodias</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Colar RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Salvar prévia como</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Copiar como RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Salvar prévia como…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>Não foi possível salvar a prévia como %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Melodia aqui</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>o registro está incompleto</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>conta %1 entradas; uma melodia tem no máximo %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>a entrada %1 não é uma nota ou pausa válida</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>as tabulações, quebras de linha e outros caracteres de controle do nome viraram espaços</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>o &quot;%1&quot; do nome virou &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>um número ultrapassa o fim da trilha</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>um número de comprimento variável tem mais de quatro bytes</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>um evento ultrapassa o fim da trilha</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>um byte de dados vale 128 ou mais</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>um metaevento declara %1 bytes, mas só restam %2 na trilha</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>um evento de andamento deve ter 3 bytes</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>um andamento de 0 microssegundos por batida</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>os tempos delta somam mais de %1 ticks</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>falta um evento depois do seu tempo delta</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>há um byte de dados onde começa um evento</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>um evento de sistema exclusivo ultrapassa o fim da trilha</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>o byte de status %1 não é permitido em um arquivo</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>o arquivo não começa com um cabeçalho MIDI (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>o comprimento de cabeçalho %1 está errado</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>o formato %1 não é lido (apenas os formatos 0 e 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>o cabeçalho não anuncia nenhuma trilha</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>a divisão de tempo não é um formato SMPTE válido</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>a divisão de tempo é de 0 ticks por semínima</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>Não é um arquivo MIDI válido: no byte %1, %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>o bloco declara %1 bytes, mas só seguem %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>o cabeçalho anuncia %n trilha, mas o arquivo termina depois de %1</numerusform>
            <numerusform>o cabeçalho anuncia %n trilhas, mas o arquivo termina depois de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Trilha %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Trilha %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>A trilha %1 contém apenas notas de bateria (canal 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>A trilha %1 não contém notas.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>O arquivo contém apenas notas de bateria (canal 10), que não têm altura para formar uma melodia.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>O arquivo não contém notas.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 foi lida; a trilha %2 também contém notas.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 foi lida; as trilhas %2 também contêm notas.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 foi lida, a mais parecida com uma melodia; a trilha %2 também contém notas.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 foi lida, a mais parecida com uma melodia; as trilhas %2 também contêm notas.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 batidas</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>A trilha %1 não tem evento de fim de trilha: lida até o último evento.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>As trilhas %1 não têm evento de fim de trilha: lidas até o último evento.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>As notas não seguem a batida do arquivo de %1 ticks: o espaçamento delas mostra uma batida de %2 ticks, que define o andamento.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>A trilha %1 não contém nenhuma nota longa o bastante para ser ouvida.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>O silêncio de %1 antes da primeira nota foi omitido.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>O arquivo não tem a trilha %1 (ele contém %n trilha).</numerusform>
            <numerusform>O arquivo não tem a trilha %1 (ele contém %n trilhas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n batida</numerusform>
            <numerusform>%n batidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>%n nota de bateria (canal 10) omitida.</numerusform>
            <numerusform>%n notas de bateria (canal 10) omitidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n nota sobreposta foi encurtada ou omitida: fica a nota mais aguda que soa.</numerusform>
            <numerusform>%n notas sobrepostas foram encurtadas ou omitidas: fica a nota mais aguda que soa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n mudança de andamento posterior não foi seguida: a música mantém o primeiro andamento.</numerusform>
            <numerusform>%n mudanças de andamento posteriores não foram seguidas: a música mantém o primeiro andamento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n duração foi arredondada para a duração mais próxima do compositor.</numerusform>
            <numerusform>%n durações foram arredondadas para a duração mais próxima do compositor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n silêncio foi escrito como várias pausas que somam a sua duração.</numerusform>
            <numerusform>%n silêncios foram escritos como várias pausas que somam a sua duração.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Mostra a melodia da trilha N (padrão: a trilha mais parecida com uma melodia)
e o andamento; FILE &quot;-&quot; é a entrada padrão. As alterações são informadas na
saída de erro padrão.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track precisa de um número</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>a trilha deve ser um número a partir de 1</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>apenas um FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>nenhum FILE (&quot;-&quot; para a entrada padrão)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>O Tonvale não consegue carregar a saída de som; melodias e teclas ficarão mudas.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Saída de som</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>O xdg-open, que abre documentos e links nesta área de trabalho, não está instalado.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>A área de trabalho não tem programa configurado para abri-lo.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Falha na operação</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Não é possível abrir (%1).</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>a música não tem nenhum padrão</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>o toque termina cedo demais</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>a parte de comandos não contém nenhum comando de som</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>a parte de comandos não anuncia um toque</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>o tipo de música %1 não é um toque simples</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>um cabeçalho de padrão é esperado aqui</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>o padrão repetido aqui nunca foi definido</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>a instrução %1 é desconhecida</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>o valor de nota %1 é desconhecido</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>a duração de nota %1 é desconhecida</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>Não é um toque Smart Messaging válido: no byte %1, %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>O toque não contém notas.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>O estilo contínuo ou staccato foi omitido: o compositor tem um só estilo.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n padrão em loop foi lido uma vez: o celular repete um toque sozinho.</numerusform>
            <numerusform>%n padrões em loop foram lidos uma vez: o celular repete um toque sozinho.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n mudança de andamento posterior não foi seguida: a música mantém o primeiro andamento.</numerusform>
            <numerusform>%n mudanças de andamento posteriores não foram seguidas: a música mantém o primeiro andamento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n duração com ponto duplo ou de tercina foi arredondada para a duração mais próxima do compositor.</numerusform>
            <numerusform>%n durações com ponto duplo ou de tercina foram arredondadas para a duração mais próxima do compositor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Mostra a melodia do toque e o andamento; FILE &quot;-&quot; é a entrada padrão.
As alterações são informadas na saída de erro padrão.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import recebe um FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>na saída padrão</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>Não é possível gerar a prévia da melodia devido a um erro inesperado de arquivo.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>O banco de tons (%1) está danificado.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>Não foi possível ler de volta a prévia (%1): %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>A melodia contém uma entrada que a prévia não consegue tocar (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>O modelo (%1) não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Não foi possível ler o modelo (%1): %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>O modelo (%1) não é um arquivo WAV mono de 16 bits vazio.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>Não foi possível gravar a prévia (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>Não foi possível substituir a prévia (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>Não foi possível criar a prévia (%1): %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>O andamento %1 não está entre 1 e 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>O banco de tons (%1) não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>Não foi possível ler o banco de tons (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>Não foi possível colocar no lugar a prévia (%1): %2.</translation>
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
        <translation>Uso: tonvale [ARQUIVO.mcf]

Escreva melodias de toque, ouça-as e digite-as no compositor de um celular. Abre a
coleção ARQUIVO.mcf quando indicada; se o Tonvale já estiver aberto, a janela dele vem
para a frente e a abre.

  --help     mostra esta ajuda e sai
  --version  mostra a versão e sai

O Tonvale precisa de uma sessão gráfica (uma tela X11 ou Wayland); o tonvale-cli faz as
mesmas verificações e conversões sem ela. O Tonvale instalado guarda suas coleções em
$XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) e sua prévia em
$XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: precisa de uma sessão gráfica: nenhuma tela X11 ou Wayland pôde ser aberta (o tonvale-cli funciona sem ela)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>não foi possível alterar o arquivo: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>nenhuma coleção está aberta</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>a coleção está aberta somente para leitura</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>o arquivo termina inesperadamente</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>não foi possível ler o tamanho do arquivo</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>não foi possível salvar o arquivo no disco</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>não foi possível encurtar o arquivo</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>o andamento deve ser um número inteiro de 1 a 255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>o caractere de código %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>o número é grande demais</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 não é o nome de uma configuração</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>a configuração %1 precisa de &quot;=&quot; e de um valor</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>a configuração %1 precisa de um número</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>a configuração d deve ser 1, 2, 4, 8, 16, 32 ou 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>a configuração o deve ter um só dígito</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>as configurações são separadas por vírgulas</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>uma duração deve ser 1, 2, 4, 8, 16, 32 ou 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>falta a letra de uma nota</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>uma pausa não pode ser sustenida</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 não é uma nota (de a a h, ou p para uma pausa)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>uma oitava é um só dígito</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>uma pausa não pode ser bemol</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>uma nota tem no máximo um ponto</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>A configuração %1 foi ignorada: só d, o e b são lidas.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>As configurações %1 foram ignoradas: só d, o e b são lidas.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n sustenido escrito como &quot;_&quot; foi lido como &quot;#&quot;.</numerusform>
            <numerusform>%n sustenidos escritos como &quot;_&quot; foram lidos como &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n bemol (&quot;db&quot;) foi lido como a nota um semitom abaixo.</numerusform>
            <numerusform>%n bemóis (&quot;db&quot;) foram lidos como a nota um semitom abaixo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n sustenido escrito antes da letra (&quot;#f&quot;) foi lido como sustenido.</numerusform>
            <numerusform>%n sustenidos escritos antes da letra (&quot;#f&quot;) foram lidos como sustenidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n sustenido escrito depois da oitava (&quot;a5#&quot;) foi lido como sustenido.</numerusform>
            <numerusform>%n sustenidos escritos depois da oitava (&quot;a5#&quot;) foram lidos como sustenidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# ou b# foi escrito como f ou c.</numerusform>
            <numerusform>%n e# ou b# foram escritos como f ou c.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n semifusa alongada para fusa.</numerusform>
            <numerusform>%n semifusas alongadas para fusas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>Não é um texto RTTTL válido: na posição %1, %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>falta um dois-pontos (RTTTL é nome:configurações:notas)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>caractere inesperado: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>a parte das notas está vazia</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Teclado
de notas</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Coleção somente leitura</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>toques, tecla por tecla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Melodias de toque para
teclados de celular: escreva,
ouça e digite.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Feito pelos
desenvolvedores do Tonvale.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>Na web:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>A melodia foi alterada.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Deseja descartar as alterações?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Tem certeza de que deseja</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>remover a melodia selecionada?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>A melodia foi elevada %n oitava para caber na extensão do compositor.</numerusform>
            <numerusform>A melodia foi elevada %n oitavas para caber na extensão do compositor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>A melodia foi abaixada %n oitava para caber na extensão do compositor.</numerusform>
            <numerusform>A melodia foi abaixada %n oitavas para caber na extensão do compositor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n nota fora das três oitavas do compositor movida para a oitava mais próxima.</numerusform>
            <numerusform>%n notas fora das três oitavas do compositor movidas para a oitava mais próxima.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n pausa pontuada escrita como duas pausas.</numerusform>
            <numerusform>%n pausas pontuadas escritas como duas pausas cada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n pausa de fusa pontuada encurtada para fusa.</numerusform>
            <numerusform>%n pausas de fusa pontuadas encurtadas para fusa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Só as primeiras 50 de %1 notas foram mantidas (o compositor comporta 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>O andamento %1 virou %2, o andamento disponível mais próximo.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Som Wave (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Importar melodia</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Exportar melodia</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Toques (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Toque Smart Messaging (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Importar melodia…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Exportar melodia…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar a melodia como %1: %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>nenhum arquivo de saída (-o OUT, ou -o - para a saída padrão)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>o andamento deve ser um número inteiro de 1 a 255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Não é possível ler %1: é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Não é possível ler %1: não é um arquivo comum (um FIFO, um dispositivo ou um socket); passe-o pela entrada padrão com -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 tem mais de 4 MB: não é um toque.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Um arquivo MIDI não pode ser mais lento que 4 batidas por minuto: o andamento %1 foi gravado como 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Por favor, reinstale o programa para corrigir o problema.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>A geração da prévia da melodia foi interrompida por um erro de arquivo.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>A leitura da sequência de teclas foi interrompida por um erro de arquivo.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Não foi possível encontrar o arquivo (%1).</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>O arquivo (%1) não é um arquivo de som que o programa possa tocar.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Não é possível abrir (%1).</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>O formato dele não é reconhecido.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>O arquivo (%1) está incompleto.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>Não foi possível ler %n melodia no final; as demais são mostradas somente para leitura.</numerusform>
            <numerusform>Não foi possível ler %n melodias no final; as demais são mostradas somente para leitura.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erro de arquivo</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Falha na operação</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Não foi possível usar o arquivo.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>A coleção (%1) foi aberta somente para leitura.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>A coleção (%1) foi substituída, movida ou excluída por outro programa.</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Nada mais é gravado nela; a lista mostra a coleção como foi aberta.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Coleção somente leitura</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Abrir de novo</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Gera a prévia da melodia TEXT (ou da entrada padrão) como arquivo WAV;
OUT - grava na saída padrão. OUT só é substituído por um arquivo completo.
T é o andamento em batidas por minuto, de 1 a 255 (padrão 100); DIR contém
tones.dat e melody.dat (padrão: a pasta do tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo precisa de um valor</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>o andamento deve ser um número inteiro de 1 a 255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data precisa de uma pasta</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>nenhum arquivo de saída (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>Sobre o Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Iniciando o Tonvale</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Uso: tonvale-cli COMANDO [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Verifica, converte e guarda melodias de toque escritas na notação do
compositor de um celular (por exemplo &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>comando desconhecido &quot;%1&quot; (veja tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 contém mais de %2 MB; nada foi lido</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
</context>
</TS>
