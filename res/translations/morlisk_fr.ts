<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Morlisk</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;New Game	Ctrl+N</source>
        <translation>&amp;Nouvelle partie	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Load Game...	Ctrl+O</source>
        <translation>&amp;Charger une partie...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Game	Ctrl+S</source>
        <translation>&amp;Enregistrer la partie	Ctrl+S</translation>
    </message>
    <message>
        <source>Save Game &amp;As...</source>
        <translation>Enregistrer la partie &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Demo Mode</source>
        <translation>Mode &amp;démonstration</translation>
    </message>
    <message>
        <source>S&amp;et Color</source>
        <translation>Choisir la &amp;couleur</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Morlisk...</translation>
    </message>
    <message>
        <source>Morlisk

Morlisk
Dezeride Files (*.blq)
.blq
Morlisk.Document
Morlisk Document</source>
        <translation>Morlisk

Morlisk
Fichiers Dezeride (*.blq)
.blq
Morlisk.Document
Document Morlisk</translation>
    </message>
    <message>
        <source>Morlisk</source>
        <translation>Morlisk</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [GAME.blq]
Slide the fifteen tiles into order: click a tile next to the hole to move it,
or press an arrow key to slide the tile beside the hole that way.

  GAME.blq     start with this saved game instead of a new deal
  --help       show this help, and end
  --version    show the version, and end

Flags begin with &quot;/&quot; or &quot;-&quot; (/p and -p are the same):
  /p GAME.blq, /pt GAME.blq PRINTER DRIVER PORT
               load the game without showing it, print nothing, and end
  /Register, /Regserver, /Unregister, /Unregserver
               register nothing, and end
  /Embedding, /Automation
               start as without them
  /dde         end at once
Any other flag, and a lone &quot;-&quot; or &quot;/&quot;, is ignored.

The four most recent game files are kept in %2
($XDG_CONFIG_HOME/morlisk.INI, else ~/.config/morlisk.INI).
</source>
        <translation>Usage : %1 [OPTION] [PARTIE.blq]
Faites glisser les quinze pièces dans l&apos;ordre : cliquez sur une pièce à côté du trou
pour la déplacer, ou appuyez sur une touche fléchée pour faire glisser dans ce sens
la pièce à côté du trou.

  PARTIE.blq   commencer par cette partie enregistrée au lieu d&apos;une nouvelle donne
  --help       afficher cette aide, et terminer
  --version    afficher la version, et terminer

Les options commencent par « / » ou « - » (/p et -p sont équivalents) :
  /p PARTIE.blq, /pt PARTIE.blq IMPRIMANTE PILOTE PORT
               charger la partie sans l&apos;afficher, ne rien imprimer, et terminer
  /Register, /Regserver, /Unregister, /Unregserver
               ne rien enregistrer, et terminer
  /Embedding, /Automation
               démarrer comme sans elles
  /dde         terminer aussitôt
Toute autre option, et un « - » ou un « / » seul, est ignorée.

Les quatre fichiers de parties les plus récents sont gardés dans %2
($XDG_CONFIG_HOME/morlisk.INI, sinon ~/.config/morlisk.INI).
</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Press a tile next to the hole to slide it into the hole.</source>
        <translation>Appuyez sur une pièce à côté du trou pour la faire glisser dans le trou.</translation>
    </message>
    <message>
        <source>Showing the banner. Close the box to go on.</source>
        <translation>La bannière est affichée. Fermez la boîte pour continuer.</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>Nothing to remove: this program keeps no registrations with the system.</source>
        <translation>Rien à supprimer : ce programme n&apos;enregistre rien auprès du système.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Impossible d&apos;ouvrir %1 : trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide était associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Impossible de créer %1 : le dossier est plein.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Échec du positionnement dans %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur matérielle d&apos;entrée/sortie a été signalée lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Une tentative d&apos;accès au-delà de la fin de %1 a eu lieu.</translation>
    </message>
    <message>
        <source>Congratulations!
Click OK to continue.</source>
        <translation>Félicitations !
Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Click OK to continue.</source>
        <translation>Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Error calling GetXY function.</source>
        <translation>Erreur lors de l&apos;appel de la fonction GetXY.</translation>
    </message>
    <message>
        <source>Error calling GetEmptyBloq function.</source>
        <translation>Erreur lors de l&apos;appel de la fonction GetEmptyBloq.</translation>
    </message>
    <message>
        <source>no file: neither XDG_CONFIG_HOME nor HOME is set</source>
        <translation>aucun fichier : ni XDG_CONFIG_HOME ni HOME n&apos;est défini</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that exists.</source>
        <translation>%1
Le dossier %2 n&apos;existe pas.
Veuillez choisir un dossier existant.</translation>
    </message>
    <message>
        <source>About Morlisk</source>
        <translation>À propos de Morlisk</translation>
    </message>
    <message>
        <source>Morlisk Version 2.0</source>
        <translation>Morlisk version 2.0</translation>
    </message>
    <message>
        <source>(C) 2026 Morlisk developers</source>
        <translation>(C) 2026 Les développeurs de Morlisk</translation>
    </message>
    <message>
        <source>morlisk.example.org</source>
        <translation>morlisk.example.org</translation>
    </message>
</context>
</TS>
