<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Morlisk</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Game	Ctrl+N</source>
        <translation>&amp;Neues Spiel	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Load Game...	Ctrl+O</source>
        <translation>Spiel &amp;laden...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Game	Ctrl+S</source>
        <translation>Spiel &amp;speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save Game &amp;As...</source>
        <translation>Spiel speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Demo Mode</source>
        <translation>&amp;Vorführung</translation>
    </message>
    <message>
        <source>S&amp;et Color</source>
        <translation>&amp;Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Morlisk...</translation>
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
Dezeride-Dateien (*.blq)
.blq
Morlisk.Document
Morlisk-Dokument</translation>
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
        <translation>Aufruf: %1 [OPTION] [SPIEL.blq]
Schieben Sie die fünfzehn Steine in die richtige Reihenfolge: Klicken Sie einen Stein
neben dem Loch an, um ihn zu verschieben, oder drücken Sie eine Pfeiltaste, um den
Stein neben dem Loch in diese Richtung zu schieben.

  SPIEL.blq    mit diesem gespeicherten Spiel beginnen statt mit einem neuen
  --help       diese Hilfe zeigen und beenden
  --version    die Version zeigen und beenden

Schalter beginnen mit &quot;/&quot; oder &quot;-&quot; (/p und -p sind gleich):
  /p SPIEL.blq, /pt SPIEL.blq DRUCKER TREIBER ANSCHLUSS
               das Spiel laden, ohne es zu zeigen, nichts drucken und beenden
  /Register, /Regserver, /Unregister, /Unregserver
               nichts registrieren und beenden
  /Embedding, /Automation
               wie ohne sie starten
  /dde         sofort beenden
Jeder andere Schalter und ein einzelnes &quot;-&quot; oder &quot;/&quot; werden übergangen.

Die vier zuletzt benutzten Spieldateien stehen in %2
($XDG_CONFIG_HOME/morlisk.INI, sonst ~/.config/morlisk.INI).
</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Press a tile next to the hole to slide it into the hole.</source>
        <translation>Drücken Sie einen Stein neben dem Loch, um ihn in das Loch zu schieben.</translation>
    </message>
    <message>
        <source>Showing the banner. Close the box to go on.</source>
        <translation>Das Banner wird gezeigt. Schließen Sie das Fenster, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Stein %1</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Loch</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nothing to remove: this program keeps no registrations with the system.</source>
        <translation>Nichts zu entfernen: Dieses Programm hat nichts beim System registriert.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Mit %1 war ein ungültiges Datei-Handle verbunden.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 konnte nicht angelegt werden, weil der Ordner voll ist.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionieren in %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Beim Zugriff auf %1 wurde ein Ein-/Ausgabefehler der Hardware gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>Congratulations!
Click OK to continue.</source>
        <translation>Herzlichen Glückwunsch!
Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Click OK to continue.</source>
        <translation>Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Error calling GetXY function.</source>
        <translation>Fehler beim Aufruf der Funktion GetXY.</translation>
    </message>
    <message>
        <source>Error calling GetEmptyBloq function.</source>
        <translation>Fehler beim Aufruf der Funktion GetEmptyBloq.</translation>
    </message>
    <message>
        <source>no file: neither XDG_CONFIG_HOME nor HOME is set</source>
        <translation>keine Datei: weder XDG_CONFIG_HOME noch HOME ist gesetzt</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that exists.</source>
        <translation>%1
Der Ordner %2 existiert nicht.
Bitte wählen Sie einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>About Morlisk</source>
        <translation>Über Morlisk</translation>
    </message>
    <message>
        <source>Morlisk Version 2.0</source>
        <translation>Morlisk Version 2.0</translation>
    </message>
    <message>
        <source>(C) 2026 Morlisk developers</source>
        <translation>(C) 2026 Die Morlisk-Entwickler</translation>
    </message>
    <message>
        <source>morlisk.example.org</source>
        <translation>morlisk.example.org</translation>
    </message>
</context>
</TS>
