<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Pavé de touches</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Aperçu de la mélodie</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Touches à presser</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Moins vite</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Mélodies de la collection</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Ouvre la page d’aide</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Fait écouter l’aperçu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Arrête l’aperçu</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Tempo plus rapide</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Augmente le tempo</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Tempo plus lent</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Diminue le tempo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Tempo en battements par minute</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Arrête la lecture des touches</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Met la lecture en pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Reprend la lecture</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Faire défiler la mélodie vers le haut</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Fait défiler la mélodie d’une ligne vers le haut</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Faire défiler la mélodie vers le bas</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Fait défiler la mélodie d’une ligne vers le bas</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Mélodie</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>La mélodie, une entrée par note ou silence ; en mode Touches à presser, les touches à presser</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Erreur dans la mélodie</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Ce qui ne va pas dans la mélodie</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Génère la mélodie et la fait écouter</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Lit les touches à presser sur le téléphone</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Saisit la mélodie à la souris</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Les mélodies du fichier de collection ouvert</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>La vitesse à laquelle les touches sont lues</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Collection en lecture seule</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>La collection peut être lue mais pas modifiée</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Nom de la mélodie</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Entrée garde le nom, Échap annule</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Faire défiler la liste vers le haut</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Affiche les mélodies au-dessus</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Faire défiler la liste vers le bas</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Affiche les mélodies en dessous</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Collection à ouvrir</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Un fichier de collection transmis par un second lancement</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Saisit un silence</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Saisit un point</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Saisit un dièse</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Saisit une espace entre les entrées</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Efface le caractère avant le curseur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Efface le caractère après le curseur</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Saisit %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Ligne d’aide</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>La mélodie dépasse</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>la limite de %1 notes</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Corrigez la note surlignée</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>la mélodie est vide</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{} : ne contient aucune mélodie</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} ne contient aucune mélodie RTTTL ; rien n’a été ajouté</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{} : non écrit, la mélodie &quot;{}&quot; n’est pas valide</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>trop d’arguments ; mettez la mélodie entre guillemets pour la passer comme un seul TEXTE</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} est un lien symbolique ; donnez le chemin du fichier lui-même</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} est un dossier</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} n’est pas un fichier ordinaire (une FIFO, un périphérique ou une socket) ; utilisez -o - pour écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} est {}, que cette commande lit ; elle ne peut pas le remplacer</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} est un lien symbolique créé par un autre utilisateur ; donnez le chemin du dossier lui-même</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>Impossible de lire {} : c’est un dossier.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Impossible de lire {} : ce n’est pas un fichier ordinaire (une FIFO, un périphérique ou une socket) ; passez-le sur l’entrée standard avec -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} n’est pas un fichier ordinaire (une FIFO, un périphérique ou une socket), donc pas une collection</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>impossible d’écrire {} : {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>impossible d’écrire dans {} : {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>impossible de remplacer {} : {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>impossible de créer le dossier {} : {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>la mélodie {} sur {} est endommagée et a été omise : {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>le nom de la mélodie {} sur {} est endommagé : ses caractères de contrôle sont affichés comme &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>rien n’a été ajouté ; la collection est inchangée</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n mélodie n’a pas été ajoutée</numerusform>
            <numerusform>%n mélodies n’ont pas été ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n ligne n’a pas été ajoutée</numerusform>
            <numerusform>%n lignes n’ont pas été ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n mélodie est endommagée dans {}</numerusform>
            <numerusform>%n mélodies sont endommagées dans {}</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n mélodie n’a pas été écrite</numerusform>
            <numerusform>%n mélodies n’ont pas été écrites</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Usage : tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1 : le fichier est tronqué ; %n mélodie manque à sa fin</numerusform>
            <numerusform>%1 : le fichier est tronqué ; %n mélodies manquent à sa fin</numerusform>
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
        <translation>Usage :
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY séparés par des tabulations)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (un air par ligne ; l’entrée standard s’il n’y en a pas)
  tonvale-cli collection export-rtttl FILE                (une ligne RTTTL par mélodie)
  tonvale-cli collection import FILE TUNEFILE...   (fichiers RTTTL, MIDI et .ott, reconnus au contenu)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (un fichier par mélodie, nommé d’après elle)
Les mélodies sont numérotées à partir de 1 ; TEMPO va de 1 à 255 battements par minute.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; n’est pas un numéro de mélodie</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>le tempo doit être un nombre de 1 à 255, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>une mélodie a besoin d’un nom</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>un nom de mélodie ne peut contenir ni tabulation, ni saut de ligne, ni autre caractère de contrôle</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export demande --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>le format doit être rtttl, mid, ott ou wav, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>arguments incorrects pour &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>il n’y a pas de mélodie %1 dans %2 (elle contient %n mélodie)</numerusform>
            <numerusform>il n’y a pas de mélodie %1 dans %2 (elle contient %n mélodies)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Une collection enregistre les noms dans le jeu de caractères Windows occidental (Windows-1252), qui ne contient pas &quot;%1&quot;. Écrivez le nom avec d’autres caractères.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (processus %2 de l’utilisateur %3)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Collection Tonvale (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>Impossible de lire (%1).</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>Impossible de renommer la mélodie dans (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>Impossible de créer (%1).</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>Impossible d’ajouter la mélodie à (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>Impossible d’enregistrer la mélodie dans (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>Impossible de supprimer la mélodie de (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>Impossible de déplacer la mélodie dans (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Impossible d’ouvrir (%1).</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Nom de la mélodie</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Vous devez saisir un nom pour la mélodie.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>fichier trop volumineux</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>un fichier se trouve là où devrait être un dossier</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>un dossier occupe la place</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>un lien symbolique occupe la place</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom occupe la place</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d’entrée/sortie</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Passe en mode Collection</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Passe en mode Pavé de touches</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Passe en mode Aperçu de la mélodie</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Passe en mode Touches à presser</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Crée un nouveau fichier de collection à remplir</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Ouvre un fichier de collection existant</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Ferme la collection ouverte</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Monte l’élément sélectionné d’un cran dans la collection</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Descend l’élément sélectionné d’un cran dans la collection</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Renomme l’élément sélectionné de la collection</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Supprime l’élément sélectionné de la collection</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Met à jour l’élément sélectionné avec les dernières modifications</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Ajoute la mélodie comme nouvel élément de la collection</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Génère l’aperçu de la mélodie en cours</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Réduit la fenêtre du programme</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Lit les touches à voix haute pour les presser en écoutant</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Règle la vitesse de lecture</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Choisissez une mélodie dans la liste</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Affiche la fenêtre À propos</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>Aucune sortie audio disponible : les mélodies et les touches sont jouées en silence</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Générer l’aperçu</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Écouter / arrêter l’aperçu</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Tempo ou vitesse de lecture plus rapide</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Tempo ou vitesse de lecture plus lente</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Lire les touches / arrêter la lecture</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Mettre en pause / reprendre la lecture</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Mode Aperçu de la mélodie</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Mode Touches à presser</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Mode Pavé de touches</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Mode Collection</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Ouvrir une collection</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Fermer la collection</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Ajouter la mélodie à la collection</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Mettre à jour la mélodie sélectionnée</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Renommer la mélodie sélectionnée</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Supprimer la mélodie sélectionnée (depuis la liste)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Monter la mélodie sélectionnée</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Descendre la mélodie sélectionnée</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Raccourcis clavier :</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>vos propres collections sont dans %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>le fichier est occupé : un autre programme le lit ou le modifie</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>le fichier n’est plus celui qui a été ouvert : un autre programme l’a remplacé, déplacé ou supprimé ; ouvrez-le de nouveau pour voir ce qui s’y trouve maintenant</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>la collection ne peut pas être modifiée sans risque : un fichier qui n’est pas de ce programme se trouve à côté, là où une modification garde la copie qui permet de l’annuler</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>aucune collection n’est ouverte</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>impossible de lire l’état du fichier : %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>une modification inachevée n’a pas pu être effacée : %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>impossible de garder la copie qui permet d’annuler une modification : %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>le fichier temporaire %1 occupe la place ; ce n’est pas ce programme qui l’a laissé (il appartient à un autre utilisateur ou à un autre programme), il n’a donc pas été supprimé</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>impossible de créer le fichier : %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>impossible de remplacer le fichier : %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>le fichier est ouvert en modification dans un autre programme</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>son dossier n’est pas accessible en écriture, et une modification doit y garder la copie qui permet de l’annuler</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>le dossier du programme installé n’accepte aucune collection : %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>la collection a été ouverte en lecture seule</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>les collections du programme installé sont en lecture seule : %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>vous n’avez pas la permission d’écrire le fichier</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>le fichier est ouvert en modification dans un autre programme : %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>le fichier est tronqué : %n mélodie manque à sa fin</numerusform>
            <numerusform>le fichier est tronqué : %n mélodies manquent à sa fin</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>le nombre de mélodies est négatif</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>la mélodie %1 est endommagée : %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>la collection ne peut pas contenir autant de mélodies</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Coller du RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Enregistrer l’aperçu sous</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Copier en RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Enregistrer l’aperçu sous…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>L’aperçu n’a pas pu être enregistré sous %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Mélodie ici</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>l’enregistrement est incomplet</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>il compte %1 entrées ; une mélodie en contient au plus %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>l’entrée %1 n’est pas une note ou un silence valide</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>les tabulations, sauts de ligne et autres caractères de contrôle du nom sont devenus des espaces</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>le &quot;%1&quot; du nom est devenu &quot;?&quot; : %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>un nombre dépasse la fin de la piste</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>un nombre de longueur variable dépasse quatre octets</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>un événement dépasse la fin de la piste</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>un octet de données vaut 128 ou plus</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>un méta-événement annonce %1 octets mais il n’en reste que %2 dans la piste</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>un événement de tempo doit contenir 3 octets</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>un tempo de 0 microseconde par temps</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>les temps delta totalisent plus de %1 ticks</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>un événement manque après son temps delta</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>un octet de données se trouve là où commence un événement</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>un événement exclusif système dépasse la fin de la piste</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>l’octet d’état %1 n’est pas permis dans un fichier</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>le fichier ne commence pas par un en-tête MIDI (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>la longueur d’en-tête %1 est incorrecte</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>le format %1 n’est pas lu (seulement les formats 0 et 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>l’en-tête n’annonce aucune piste</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>la division temporelle n’est pas un format SMPTE valide</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>la division temporelle vaut 0 tick par noire</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>Fichier MIDI non valide : à l’octet %1, %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>le bloc annonce %1 octets mais seuls %2 suivent</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>l’en-tête annonce %n piste mais le fichier s’arrête après %1</numerusform>
            <numerusform>l’en-tête annonce %n pistes mais le fichier s’arrête après %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Piste %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>La piste %1 ne contient que des notes de batterie (canal 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>La piste %1 ne contient aucune note.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>Le fichier ne contient que des notes de batterie (canal 10), qui n’ont pas de hauteur dont faire une mélodie.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Le fichier ne contient aucune note.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 a été lue ; la piste %2 contient aussi des notes.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 a été lue ; les pistes %2 contiennent aussi des notes.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 a été lue, celle qui ressemble le plus à une mélodie ; la piste %2 contient aussi des notes.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 a été lue, celle qui ressemble le plus à une mélodie ; les pistes %2 contiennent aussi des notes.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 temps</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>La piste %1 n’a pas d’événement de fin de piste : lue jusqu’au dernier événement.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>Les pistes %1 n’ont pas d’événement de fin de piste : lues jusqu’au dernier événement.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Les notes ne suivent pas le temps du fichier de %1 ticks : leur espacement montre un temps de %2 ticks, qui fixe le tempo.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>La piste %1 ne contient aucune note assez longue pour être entendue.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Le silence de %1 avant la première note a été supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>Le fichier n’a pas de piste %1 (il contient %n piste).</numerusform>
            <numerusform>Le fichier n’a pas de piste %1 (il contient %n pistes).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n temps</numerusform>
            <numerusform>%n temps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>%n note de batterie (canal 10) laissée de côté.</numerusform>
            <numerusform>%n notes de batterie (canal 10) laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n note superposée a été raccourcie ou supprimée : la note la plus aiguë qui sonne est gardée.</numerusform>
            <numerusform>%n notes superposées ont été raccourcies ou supprimées : la note la plus aiguë qui sonne est gardée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n changement de tempo ultérieur n’a pas été suivi : l’air garde son premier tempo.</numerusform>
            <numerusform>%n changements de tempo ultérieurs n’ont pas été suivis : l’air garde son premier tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n durée a été arrondie à la durée la plus proche du compositeur.</numerusform>
            <numerusform>%n durées ont été arrondies à la durée la plus proche du compositeur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n silence a été écrit en plusieurs silences dont la somme lui est égale.</numerusform>
            <numerusform>%n silences ont été écrits chacun en plusieurs silences dont la somme lui est égale.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Affiche la mélodie de la piste N (par défaut : la piste qui ressemble le plus à
un air) et son tempo ; FILE &quot;-&quot; est l’entrée standard. Les changements sont
signalés sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track demande un nombre</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>la piste doit être un nombre à partir de 1</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>un seul FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>aucun FILE (&quot;-&quot; pour l’entrée standard)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale ne peut pas charger sa sortie audio ; mélodies et touches restent muettes.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Sortie audio</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>xdg-open, qui ouvre les documents et les liens sur ce bureau, n’est pas installé.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>Aucun programme n’est configuré sur ce bureau pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Impossible d’ouvrir (%1).</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>le morceau n’a aucun motif</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>la sonnerie se termine trop tôt</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>la partie commandes ne contient aucune commande de son</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>la partie commandes n’annonce pas de sonnerie</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>le type de morceau %1 n’est pas une simple sonnerie</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>un en-tête de motif est attendu ici</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>le motif répété ici n’a jamais été défini</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>l’instruction %1 est inconnue</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>la valeur de note %1 est inconnue</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>la durée de note %1 est inconnue</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>Sonnerie Smart Messaging non valide : à l’octet %1, %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>La sonnerie ne contient aucune note.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Le style continu ou staccato a été ignoré : le compositeur n’a qu’un seul style.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n motif en boucle a été lu une fois : le téléphone répète une sonnerie de lui-même.</numerusform>
            <numerusform>%n motifs en boucle ont été lus une fois : le téléphone répète une sonnerie de lui-même.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n changement de tempo ultérieur n’a pas été suivi : l’air garde son premier tempo.</numerusform>
            <numerusform>%n changements de tempo ultérieurs n’ont pas été suivis : l’air garde son premier tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n durée doublement pointée ou de triolet a été arrondie à la durée la plus proche du compositeur.</numerusform>
            <numerusform>%n durées doublement pointées ou de triolet ont été arrondies à la durée la plus proche du compositeur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Affiche la mélodie de la sonnerie et son tempo ; FILE &quot;-&quot; est l’entrée
standard. Les changements sont signalés sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import prend un seul FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>L’aperçu de la mélodie ne peut pas être généré à cause d’une erreur de fichier inattendue.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>La banque de sons (%1) est endommagée.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>L’aperçu (%1) n’a pas pu être relu : %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>La mélodie contient une entrée que l’aperçu ne peut pas jouer (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>Le modèle (%1) n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>Le modèle (%1) n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>Le modèle (%1) n’est pas un fichier WAV mono 16 bits vide.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>L’aperçu (%1) n’a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>L’aperçu (%1) n’a pas pu être remplacé : %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>L’aperçu (%1) n’a pas pu être créé : %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>Le tempo %1 n’est pas compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>La banque de sons (%1) n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>La banque de sons (%1) n’a pas pu être lue : %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>L’aperçu (%1) n’a pas pu être mis en place : %2.</translation>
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
        <translation>Usage : tonvale [FICHIER.mcf]

Écrire des mélodies de sonnerie, les écouter et les saisir dans le compositeur d’un
téléphone. Ouvre la collection FICHIER.mcf si elle est donnée ; si Tonvale est déjà
lancé, sa fenêtre passe au premier plan et l’ouvre.

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Tonvale a besoin d’une session graphique (un affichage X11 ou Wayland) ; tonvale-cli fait
les mêmes vérifications et conversions sans elle. Une fois installé, Tonvale range vos
collections dans $XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) et son
aperçu dans $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: nécessite une session graphique : aucun affichage X11 ou Wayland n’a pu être ouvert (tonvale-cli fonctionne sans)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Très vite</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>impossible de modifier le fichier : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>aucune collection n’est ouverte</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>la collection est ouverte en lecture seule</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>le fichier se termine de façon inattendue</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>impossible de lire la taille du fichier</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>impossible d’écrire le fichier</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>impossible d’enregistrer le fichier sur le disque</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>impossible de raccourcir le fichier</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>le tempo doit être un nombre entier de 1 à 255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>le caractère de code %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>le nombre est trop grand</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 n’est pas le nom d’un réglage</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>le réglage %1 demande &quot;=&quot; et une valeur</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>le réglage %1 demande un nombre</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>d doit valoir 1, 2, 4, 8, 16, 32 ou 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>o doit être un seul chiffre</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>les réglages sont séparés par des virgules</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>une durée doit valoir 1, 2, 4, 8, 16, 32 ou 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>il manque la lettre d’une note</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>un silence ne peut pas être dièse</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 n’est pas une note (a à h, ou p pour un silence)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>une octave s’écrit d’un seul chiffre</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>un silence ne peut pas être bémol</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>une note a au plus un point</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>Le réglage %1 a été ignoré : seuls d, o et b sont lus.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Les réglages %1 ont été ignorés : seuls d, o et b sont lus.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n dièse écrit &quot;_&quot; a été lu comme &quot;#&quot;.</numerusform>
            <numerusform>%n dièses écrits &quot;_&quot; ont été lus comme &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n bémol (&quot;db&quot;) a été lu comme la note un demi-ton plus bas.</numerusform>
            <numerusform>%n bémols (&quot;db&quot;) ont été lus comme la note un demi-ton plus bas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n dièse écrit avant sa lettre (&quot;#f&quot;) a été lu comme dièse.</numerusform>
            <numerusform>%n dièses écrits avant leur lettre (&quot;#f&quot;) ont été lus comme dièses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n dièse écrit après l’octave (&quot;a5#&quot;) a été lu comme dièse.</numerusform>
            <numerusform>%n dièses écrits après l’octave (&quot;a5#&quot;) ont été lus comme dièses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# ou b# a été écrit f ou c.</numerusform>
            <numerusform>%n e# ou b# ont été écrits f ou c.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n quadruple croche allongée en triple croche.</numerusform>
            <numerusform>%n quadruples croches allongées en triples croches.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>Texte RTTTL non valide : à la position %1, %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>il manque un deux-points (RTTTL s’écrit nom:réglages:notes)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>caractère inattendu : %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>la partie des notes est vide</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Pavé de
touches</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouv.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre
à jour</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Collection en lecture seule</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>sonneries, touche par touche</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Mélodies de sonnerie pour
claviers de téléphone : écrire,
écouter et saisir.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Réalisé par les
développeurs de Tonvale.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>Sur le web :</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>La mélodie a été modifiée.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>Voulez-vous abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Voulez-vous vraiment supprimer</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>la mélodie sélectionnée ?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>La mélodie a été montée de %n octave pour tenir dans l’étendue du compositeur.</numerusform>
            <numerusform>La mélodie a été montée de %n octaves pour tenir dans l’étendue du compositeur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>La mélodie a été descendue de %n octave pour tenir dans l’étendue du compositeur.</numerusform>
            <numerusform>La mélodie a été descendue de %n octaves pour tenir dans l’étendue du compositeur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n note hors des trois octaves du compositeur déplacée dans l’octave la plus proche.</numerusform>
            <numerusform>%n notes hors des trois octaves du compositeur déplacées dans l’octave la plus proche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n silence pointé écrit en deux silences.</numerusform>
            <numerusform>%n silences pointés écrits chacun en deux silences.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n huitième de soupir pointé raccourci en huitième de soupir.</numerusform>
            <numerusform>%n huitièmes de soupir pointés raccourcis en huitièmes de soupir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Seules les 50 premières des %1 notes ont été gardées (le compositeur en contient 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>Le tempo %1 est devenu %2, le tempo disponible le plus proche.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Son Wave (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Importer une mélodie</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Exporter la mélodie</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Sonneries (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Sonnerie Smart Messaging (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Importer une mélodie…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Exporter la mélodie…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>La mélodie n’a pas pu être enregistrée sous %1 : %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>aucun fichier de sortie (-o OUT, ou -o - pour la sortie standard)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>le tempo doit être un nombre entier de 1 à 255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Impossible de lire %1 : c’est un dossier.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>Impossible de lire %1 : ce n’est pas un fichier ordinaire (une FIFO, un périphérique ou une socket) ; passez-le sur l’entrée standard avec -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 dépasse 4 Mo : ce n’est pas une sonnerie.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Un fichier MIDI ne peut pas être plus lent que 4 battements par minute : le tempo %1 a été écrit 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Veuillez réinstaller le programme pour corriger le problème.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>La génération de l’aperçu de la mélodie a été interrompue à cause d’une erreur de fichier.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>La lecture des touches a été interrompue à cause d’une erreur de fichier.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>Le fichier (%1) est introuvable.</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>Le fichier (%1) n’est pas un fichier son que le programme peut lire.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>Impossible d’ouvrir (%1).</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>Son format n’est pas reconnu.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>Le fichier (%1) est tronqué.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>%n mélodie à la fin n’a pas pu être lue ; les autres sont affichées en lecture seule.</numerusform>
            <numerusform>%n mélodies à la fin n’ont pas pu être lues ; les autres sont affichées en lecture seule.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>Le fichier n’a pas pu être utilisé.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>La collection (%1) est ouverte en lecture seule.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>La collection (%1) a été remplacée, déplacée ou supprimée par un autre programme.</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Plus rien n’y est écrit ; la liste montre la collection telle qu’elle a été ouverte.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Collection en lecture seule</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Rouvrir</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Construit l’aperçu de la mélodie TEXT (ou de l’entrée standard) en fichier WAV ;
OUT - l’écrit sur la sortie standard. OUT n’est remplacé que par un fichier
complet. T est le tempo en battements par minute, de 1 à 255 (100 par défaut) ;
DIR contient tones.dat et melody.dat (par défaut : le dossier de tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo demande une valeur</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>le tempo doit être un nombre entier de 1 à 255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data demande un dossier</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o demande un nom de fichier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>aucun fichier de sortie (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>À propos de Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Démarrage de Tonvale</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Usage : tonvale-cli COMMANDE [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Vérifie, convertit et enregistre des mélodies de sonnerie écrites dans la notation
du compositeur d’un téléphone (par exemple &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>commande inconnue &quot;%1&quot; (voir tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 contient plus de %2 Mo ; rien n’a été lu</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
</context>
</TS>
