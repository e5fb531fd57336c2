<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quenchwick Help</source>
        <translation>Quenchwick-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>ListPicker</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed.</source>
        <translation>Die Dateien dieses Ordners können nicht aufgelistet werden.</translation>
    </message>
</context>
<context>
    <name>MakeBoardPrompt</name>
    <message>
        <source>Make a Board</source>
        <translation>Brett erstellen</translation>
    </message>
    <message>
        <source>Please enter a number of presses from 1 to %1</source>
        <translation>Bitte eine Anzahl Klicks von 1 bis %1 eingeben</translation>
    </message>
    <message>
        <source>Presses:</source>
        <translation>Klicks:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Presses, 1 to %1</source>
        <translation>Klicks, 1 bis %1</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>The colour of lit cells</source>
        <translation>Die Farbe der leuchtenden Felder</translation>
    </message>
    <message>
        <source>The colour of dark cells</source>
        <translation>Die Farbe der dunklen Felder</translation>
    </message>
    <message>
        <source>The colour of the background</source>
        <translation>Die Farbe des Hintergrunds</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PressSpeech</name>
    <message numerus="yes">
        <source>%1 lit</source>
        <translation>
            <numerusform>%1 leuchtend</numerusform>
            <numerusform>%1 leuchtend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dark</source>
        <translation>
            <numerusform>%1 dunkel</numerusform>
            <numerusform>%1 dunkel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <translation>
            <numerusform>%n leuchtet</numerusform>
            <numerusform>%n leuchten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>ResultsLock</name>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; is also another file&apos;s name. Remove it so that wins can be written again.</source>
        <translation>Die Bestleistungen können in diesem Ordner nicht geschrieben werden: „%1“ ist zugleich der Name einer anderen Datei. Entfernen Sie ihn, damit Siege wieder geschrieben werden können.</translation>
    </message>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; is not an ordinary file. Remove it so that wins can be written again.</source>
        <translation>Die Bestleistungen können in diesem Ordner nicht geschrieben werden: „%1“ ist keine gewöhnliche Datei. Entfernen Sie sie, damit Siege wieder geschrieben werden können.</translation>
    </message>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; cannot be made: %2.</source>
        <translation>Die Bestleistungen können in diesem Ordner nicht geschrieben werden: „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; cannot be locked: %2.</source>
        <translation>Die Bestleistungen können in diesem Ordner nicht geschrieben werden: „%1“ kann nicht gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>The best results cannot be written now: another game in this folder is writing them.</source>
        <translation>Die Bestleistungen können jetzt nicht geschrieben werden: Ein anderes Spiel in diesem Ordner schreibt sie gerade.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The wins not written yet are kept and written at the next chance; those not written before the game ends are lost.</source>
        <translation>Die noch nicht geschriebenen Siege bleiben erhalten und werden bei nächster Gelegenheit geschrieben; was bis zum Ende des Spiels nicht geschrieben ist, geht verloren.</translation>
    </message>
    <message>
        <source>No file in this folder can take the best results.</source>
        <translation>Keine Datei in diesem Ordner kann die Bestleistungen aufnehmen.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>The licence text &quot;%1&quot; could not be found.</source>
        <translation>Der Lizenztext „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The licence text &quot;%1&quot; is longer than this box shows, and is cut here.</source>
        <translation>Der Lizenztext „%1“ ist länger, als dieses Fenster zeigt, und wird hier abgeschnitten.</translation>
    </message>
    <message>
        <source>The licence text &quot;%1&quot; is incomplete.</source>
        <translation>Der Lizenztext „%1“ ist unvollständig.</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>%1, lit</source>
        <translation>%1, leuchtend</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, dunkel</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>very pale %1</source>
        <translation>sehr hell%1</translation>
    </message>
    <message>
        <source>pale %1</source>
        <translation>hell%1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>deep %1</source>
        <translation>tief%1</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>dunkel%1</translation>
    </message>
    <message>
        <source>very dark %1</source>
        <translation>sehr dunkel%1</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbern</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Quenchwick</source>
        <translation>Quenchwick</translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation>Denkspiel</translation>
    </message>
    <message>
        <source>Put out all 25 lights: each press flips a cell and its neighbours</source>
        <translation>Alle 25 Lichter löschen: Jeder Klick schaltet ein Feld und seine Nachbarn um</translation>
    </message>
    <message>
        <source>puzzle;lights;board;logic;</source>
        <translation>Rätsel;Lichter;Brett;Logik;puzzle;lights;</translation>
    </message>
    <message>
        <source>Quenchwick Editor</source>
        <translation>Quenchwick Editor</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Design levels for Quenchwick: the board and its colours</source>
        <translation>Levels für Quenchwick entwerfen: das Brett und seine Farben</translation>
    </message>
    <message>
        <source>puzzle;level;editor;</source>
        <translation>Rätsel;Level;Editor;puzzle;</translation>
    </message>
    <message>
        <source>Put out all 25 lights on a 5 × 5 board</source>
        <translation>Alle 25 Lichter auf einem Brett von 5 × 5 Feldern löschen</translation>
    </message>
    <message>
        <source>Quenchwick is a puzzle game on a board of 5 × 5 cells, each lit or dark. Pressing a cell flips it and its neighbours above, below, left and right; a level is won when every cell is dark.</source>
        <translation>Quenchwick ist ein Denkspiel auf einem Brett von 5 × 5 Feldern, jedes leuchtend oder dunkel. Ein Klick auf ein Feld schaltet es und seine Nachbarn darüber, darunter, links und rechts um; ein Level ist gewonnen, wenn alle Felder dunkel sind.</translation>
    </message>
    <message>
        <source>Twenty levels lead from boards of a few presses to the hardest ones there are, each in colours of its own. The game keeps a clock and a score, saves and loads games, and plays levels made with the Quenchwick Editor.</source>
        <translation>Zwanzig Levels führen von Brettern mit wenigen Klicks bis zu den schwersten, die es gibt, jedes in eigenen Farben. Das Spiel führt Uhr und Punktzahl, speichert und lädt Spiele und spielt Levels, die mit dem Quenchwick Editor gemacht sind.</translation>
    </message>
    <message>
        <source>Design levels for the Quenchwick puzzle game</source>
        <translation>Levels für das Denkspiel Quenchwick entwerfen</translation>
    </message>
    <message>
        <source>The Quenchwick Editor designs levels for Quenchwick, the puzzle game of 25 lights to put out: which cells start lit, and the colours of lit cells, dark cells and the background, chosen from a palette of 48.</source>
        <translation>Der Quenchwick Editor entwirft Levels für Quenchwick, das Denkspiel mit 25 Lichtern zum Löschen: welche Felder zu Beginn leuchten und die Farben der leuchtenden Felder, der dunklen Felder und des Hintergrunds, gewählt aus 48 Farben.</translation>
    </message>
    <message>
        <source>Each level is saved as a small text file in the player&apos;s Quenchwick folder, where the game finds it; copying the file is all it takes to share a level.</source>
        <translation>Jeder Level wird als kleine Textdatei im Quenchwick-Ordner des Spielers gespeichert, wo das Spiel ihn findet; um einen Level weiterzugeben, genügt es, die Datei zu kopieren.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>You win!! Your score was %1</source>
        <translation>Gewonnen!! Ihre Punktzahl: %1</translation>
    </message>
    <message>
        <source>load %1?</source>
        <translation>%1 laden?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Noch einmal spielen?</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>The level file</source>
        <translation>Die Leveldatei</translation>
    </message>
    <message>
        <source>cannot be played</source>
        <translation>kann nicht gespielt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2. Eine frühere Datei dieses Namens bleibt unverändert.</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>Sie ist ein Verweis auf eine andere Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Sie ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder it belongs in has been removed</source>
        <translation>Ihr Ordner wurde entfernt</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot;: it must name a file in this folder.</source>
        <translation>Ein Name darf kein „/“ enthalten: Er muss eine Datei in diesem Ordner benennen.</translation>
    </message>
    <message>
        <source>A name cannot begin with &quot;.&quot;: the file would be hidden.</source>
        <translation>Ein Name darf nicht mit „.“ beginnen: Die Datei wäre versteckt.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break or another control character.</source>
        <translation>Ein Name darf keinen Zeilenumbruch und kein anderes Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A name cannot contain a character that takes no room, such as a zero-width space: it would show as another name.</source>
        <translation>Ein Name darf kein Zeichen enthalten, das keinen Platz einnimmt, etwa ein Leerzeichen ohne Breite: Er würde als anderer Name erscheinen.</translation>
    </message>
    <message>
        <source>A name cannot contain a line or paragraph separator or a character that changes the direction of text: it would show as another name.</source>
        <translation>Ein Name darf keinen Zeilen- oder Absatztrenner und kein Zeichen enthalten, das die Schreibrichtung ändert: Er würde als anderer Name erscheinen.</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be opened: %3.</source>
        <translation>%1 „%2“ kann nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; %3: %4.</source>
        <translation>%1 „%2“ %3: %4.</translation>
    </message>
    <message>
        <source>the seconds</source>
        <translation>die Sekunden</translation>
    </message>
    <message>
        <source>the moves</source>
        <translation>die Züge</translation>
    </message>
    <message>
        <source>the dark cells</source>
        <translation>die dunklen Felder</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>die Levelnummer</translation>
    </message>
    <message>
        <source>line %1 (%2) must be a whole number from %3 to %4, not &quot;%5&quot;</source>
        <translation>Zeile %1 (%2) muss eine ganze Zahl von %3 bis %4 sein, nicht „%5“</translation>
    </message>
    <message>
        <source>The saved game</source>
        <translation>Der Spielstand</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>kann nicht geladen werden</translation>
    </message>
    <message>
        <source>the file is empty, and it should have %1 lines</source>
        <translation>Die Datei ist leer, sie sollte %1 Zeilen haben</translation>
    </message>
    <message>
        <source>the file ends after line %1, and it should have %2 lines</source>
        <translation>Die Datei endet nach Zeile %1, sie sollte %2 Zeilen haben</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 MB</source>
        <translation>Zeile %1 ist länger als %2 MB</translation>
    </message>
    <message>
        <source>reading line %1 failed (%2)</source>
        <translation>Zeile %1 konnte nicht gelesen werden (%2)</translation>
    </message>
</context>
<context>
    <name>frmLoadLevel</name>
    <message>
        <source>Choose Level</source>
        <translation>Level wählen</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Level laden</translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Leveldateien</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <source>About Quenchwick</source>
        <translation>Über Quenchwick</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Scroll backwards fast</source>
        <translation>Schnell zurückblättern</translation>
    </message>
    <message>
        <source>Scroll backwards</source>
        <translation>Zurückblättern</translation>
    </message>
    <message>
        <source>Scroll backwards slowly</source>
        <translation>Langsam zurückblättern</translation>
    </message>
    <message>
        <source>Stop scrolling</source>
        <translation>Blättern anhalten</translation>
    </message>
    <message>
        <source>Scroll forwards slowly</source>
        <translation>Langsam vorblättern</translation>
    </message>
    <message>
        <source>Scroll forwards</source>
        <translation>Vorblättern</translation>
    </message>
    <message>
        <source>Scroll forwards fast</source>
        <translation>Schnell vorblättern</translation>
    </message>
    <message>
        <source>Auto Scroll:</source>
        <translation>Blättern:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmbestresults</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Fewest presses</source>
        <translation>Wenigste Klicks</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message>
        <source>Fastest time (seconds)</source>
        <translation>Bestzeit (Sekunden)</translation>
    </message>
    <message>
        <source>At par</source>
        <translation>Par erreicht</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Best results of the level files</source>
        <translation>Bestleistungen der Leveldateien</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed.</source>
        <translation>Die Dateien dieses Ordners können nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>frmcolor</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>chosen colour, none yet</source>
        <translation>gewählte Farbe, noch keine</translation>
    </message>
    <message>
        <source>chosen colour, %1</source>
        <translation>gewählte Farbe, %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmloadgame</name>
    <message>
        <source>Choose Save Game</source>
        <translation>Spielstand wählen</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Spielstand laden</translation>
    </message>
    <message>
        <source>Load Saved Game: </source>
        <translation>Spielstand laden: </translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Spielstände</translation>
    </message>
</context>
<context>
    <name>frmopenlevel</name>
    <message>
        <source>Open Level</source>
        <translation>Level öffnen</translation>
    </message>
    <message>
        <source>Open Level: </source>
        <translation>Level öffnen: </translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Leveldateien</translation>
    </message>
</context>
<context>
    <name>frmquenchwick</name>
    <message>
        <source>Score:</source>
        <translation>Punktzahl:</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>The game is paused. Press P to go on.</source>
        <translation>Das Spiel ist angehalten. P setzt es fort.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Level laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Zufallsbrett</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quenchwick</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Hint: pressing this cell is a step of a shortest way to win</source>
        <translation>Tipp: Ein Klick auf dieses Feld ist ein Schritt eines kürzesten Wegs zum Sieg</translation>
    </message>
    <message>
        <source>Board, %1</source>
        <translation>Brett, %1</translation>
    </message>
    <message>
        <source>Undo Press</source>
        <translation>Klick zurücknehmen</translation>
    </message>
    <message>
        <source>Redo Press</source>
        <translation>Klick wiederholen</translation>
    </message>
    <message>
        <source>Another random board?</source>
        <translation>Noch ein Zufallsbrett?</translation>
    </message>
    <message numerus="yes">
        <source>Random board, %n presses</source>
        <translation>
            <numerusform>Zufallsbrett, %n Klick</numerusform>
            <numerusform>Zufallsbrett, %n Klicks</numerusform>
        </translation>
    </message>
    <message>
        <source>Alt+G</source>
        <comment>opens the Game menu: a letter of its caption</comment>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <comment>opens the Help menu: a letter of its caption</comment>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Level over: your score was %1</source>
        <translation>Level vorbei: Ihre Punktzahl war %1</translation>
    </message>
</context>
<context>
    <name>frmtilewright</name>
    <message>
        <source>button face</source>
        <translation>Schaltflächenfarbe</translation>
    </message>
    <message>
        <source>No colour code: %1</source>
        <translation>Kein Farbcode: %1</translation>
    </message>
    <message>
        <source>no colour code</source>
        <translation>kein Farbcode</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>lit cells</source>
        <translation>leuchtende Felder</translation>
    </message>
    <message>
        <source>dark cells</source>
        <translation>dunkle Felder</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>colour &amp;lite</source>
        <translation>Farbe &amp;leuchtend</translation>
    </message>
    <message>
        <source>&amp;Reset Light</source>
        <translation>Leuchtend &amp;zurück</translation>
    </message>
    <message>
        <source>colour &amp;Dark</source>
        <translation>Farbe &amp;dunkel</translation>
    </message>
    <message>
        <source>Reset Dar&amp;k</source>
        <translation>Dun&amp;kel zurück</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>Hinter&amp;grundfarbe</translation>
    </message>
    <message>
        <source>Reset Back &amp;Ground</source>
        <translation>Hin&amp;tergrund zurück</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Über &amp;Quenchwick</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 geöffnet. %2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Der Hilfeinhalt kann nicht angezeigt werden. Zu diesem Projekt gibt es keine Hilfe.</translation>
    </message>
    <message>
        <source>it is not a file of the help file&apos;s folder</source>
        <translation>Es ist keine Datei im Ordner der Hilfedatei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>Es ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is larger than %1 pixels</source>
        <translation>Es hat mehr als %1 Pixel</translation>
    </message>
    <message>
        <source>it is no picture that can be shown</source>
        <translation>Es ist kein Bild, das sich zeigen lässt</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The level editor</source>
        <translation>Der Level-Editor</translation>
    </message>
    <message>
        <source>[The picture &quot;%1&quot; is not shown: %2.]</source>
        <translation>[Das Bild „%1“ wird nicht gezeigt: %2.]</translation>
    </message>
</context>
<context>
    <name>levelname</name>
    <message>
        <source>Save Level</source>
        <translation>Level speichern</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>Bitte einen Namen eingeben</translation>
    </message>
</context>
<context>
    <name>ordinaryfile</name>
    <message>
        <source>it is larger than %1 KiB, far larger than any level or saved game</source>
        <translation>Die Datei ist größer als %1 KiB, weit größer als jeder Level und jeder Spielstand</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>line 1 is not &quot;%1&quot;</source>
        <translation>Zeile 1 ist nicht „%1“</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>Zeile %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>line %1 is no record of a board</source>
        <translation>Zeile %1 ist kein Eintrag eines Bretts</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>nicht lösbar</translation>
    </message>
    <message>
        <source>The best results file</source>
        <translation>Die Datei der Bestleistungen</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source> It is kept as it is.</source>
        <translation> Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source> It is kept as it is; the best results are kept in &quot;%1&quot; from now on.</source>
        <translation> Sie bleibt, wie sie ist; die Bestleistungen stehen ab jetzt in „%1“.</translation>
    </message>
    <message>
        <source> It is kept as it is, and no other file can take the best results.</source>
        <translation> Sie bleibt, wie sie ist, und keine andere Datei kann die Bestleistungen aufnehmen.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, more than any results file holds</source>
        <translation>Die Datei ist größer als %1 MB, mehr, als eine Datei der Bestleistungen je fasst</translation>
    </message>
    <message>
        <source>the file holds more than %1 records, more than any results file holds</source>
        <translation>Die Datei hat mehr als %1 Einträge, mehr, als eine Datei der Bestleistungen je fasst</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be used: it is a link to another file.</source>
        <translation>%1 „%2“ kann nicht benutzt werden: Sie ist ein Verweis auf eine andere Datei.</translation>
    </message>
    <message>
        <source>The best results file &quot;%1&quot; holds as many records as it can, %2.</source>
        <translation>Die Datei der Bestleistungen „%1“ ist mit %2 Einträgen voll.</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message numerus="yes">
        <source>Cannot be won: cells %1 are neither ON nor OFF, so they never turn dark</source>
        <translation>
            <numerusform>Nicht lösbar: Feld %1 ist weder ON noch OFF und wird daher nie dunkel</numerusform>
            <numerusform>Nicht lösbar: Die Felder %1 sind weder ON noch OFF und werden daher nie dunkel</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot be won: no set of presses turns every cell dark</source>
        <translation>Nicht lösbar: Keine Folge von Klicks macht alle Felder dunkel</translation>
    </message>
    <message>
        <source>Won as soon as it starts: every cell is already dark</source>
        <translation>Gewonnen, sobald es beginnt: Alle Felder sind schon dunkel</translation>
    </message>
    <message numerus="yes">
        <source>Can be won in %n presses</source>
        <translation>
            <numerusform>Lösbar mit %n Klick</numerusform>
            <numerusform>Lösbar mit %n Klicks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tk</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
    <message>
        <source>%1 (%2 opens its menu)</source>
        <translation>%1 (%2 öffnet das Menü)</translation>
    </message>
</context>
</TS>
