<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quenchwick Help</source>
        <translation>Aide de Quenchwick</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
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
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed.</source>
        <translation>Les fichiers de ce dossier ne peuvent pas être listés.</translation>
    </message>
</context>
<context>
    <name>MakeBoardPrompt</name>
    <message>
        <source>Make a Board</source>
        <translation>Créer un plateau</translation>
    </message>
    <message>
        <source>Please enter a number of presses from 1 to %1</source>
        <translation>Veuillez saisir un nombre de clics de 1 à %1</translation>
    </message>
    <message>
        <source>Presses:</source>
        <translation>Clics&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Presses, 1 to %1</source>
        <translation>Clics, de 1 à %1</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>The colour of lit cells</source>
        <translation>La couleur des cases allumées</translation>
    </message>
    <message>
        <source>The colour of dark cells</source>
        <translation>La couleur des cases éteintes</translation>
    </message>
    <message>
        <source>The colour of the background</source>
        <translation>La couleur du fond</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PressSpeech</name>
    <message numerus="yes">
        <source>%1 lit</source>
        <translation>
            <numerusform>%1 allumée</numerusform>
            <numerusform>%1 allumées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dark</source>
        <translation>
            <numerusform>%1 éteinte</numerusform>
            <numerusform>%1 éteintes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <translation>
            <numerusform>%n allumée</numerusform>
            <numerusform>%n allumées</numerusform>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
</context>
<context>
    <name>ResultsLock</name>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; is also another file&apos;s name. Remove it so that wins can be written again.</source>
        <translation>Les meilleurs résultats ne peuvent pas être enregistrés dans ce dossier&#xa0;: «&#xa0;%1&#xa0;» est aussi le nom d&apos;un autre fichier. Supprimez-le pour que les victoires puissent de nouveau être enregistrées.</translation>
    </message>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; is not an ordinary file. Remove it so that wins can be written again.</source>
        <translation>Les meilleurs résultats ne peuvent pas être enregistrés dans ce dossier&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire. Supprimez-le pour que les victoires puissent de nouveau être enregistrées.</translation>
    </message>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; cannot be made: %2.</source>
        <translation>Les meilleurs résultats ne peuvent pas être enregistrés dans ce dossier&#xa0;: «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The best results cannot be written in this folder: &quot;%1&quot; cannot be locked: %2.</source>
        <translation>Les meilleurs résultats ne peuvent pas être enregistrés dans ce dossier&#xa0;: «&#xa0;%1&#xa0;» ne peut pas être verrouillé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The best results cannot be written now: another game in this folder is writing them.</source>
        <translation>Les meilleurs résultats ne peuvent pas être enregistrés maintenant&#xa0;: une autre partie de ce dossier est en train de les enregistrer.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The wins not written yet are kept and written at the next chance; those not written before the game ends are lost.</source>
        <translation>Les victoires pas encore enregistrées sont conservées et le seront à la prochaine occasion&#xa0;; celles qui ne le sont pas avant la fin de la partie sont perdues.</translation>
    </message>
    <message>
        <source>No file in this folder can take the best results.</source>
        <translation>Aucun fichier de ce dossier ne peut recevoir les meilleurs résultats.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>The licence text &quot;%1&quot; could not be found.</source>
        <translation>Le texte de la licence «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>The licence text &quot;%1&quot; is longer than this box shows, and is cut here.</source>
        <translation>Le texte de la licence «&#xa0;%1&#xa0;» est plus long que ce que montre cette boîte et il est coupé ici.</translation>
    </message>
    <message>
        <source>The licence text &quot;%1&quot; is incomplete.</source>
        <translation>Le texte de la licence «&#xa0;%1&#xa0;» est incomplet.</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>%1, lit</source>
        <translation>%1, allumée</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, éteinte</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>very pale %1</source>
        <translation>%1 très pâle</translation>
    </message>
    <message>
        <source>pale %1</source>
        <translation>%1 pâle</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>deep %1</source>
        <translation>%1 profond</translation>
    </message>
    <message>
        <source>dark %1</source>
        <translation>%1 foncé</translation>
    </message>
    <message>
        <source>very dark %1</source>
        <translation>%1 très foncé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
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
        <translation>Jeu de réflexion</translation>
    </message>
    <message>
        <source>Put out all 25 lights: each press flips a cell and its neighbours</source>
        <translation>Éteindre les 25 lumières&#xa0;: chaque clic inverse une case et ses voisines</translation>
    </message>
    <message>
        <source>puzzle;lights;board;logic;</source>
        <translation>casse-tête;lumières;plateau;logique;puzzle;</translation>
    </message>
    <message>
        <source>Quenchwick Editor</source>
        <translation>Quenchwick Editor</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <source>Design levels for Quenchwick: the board and its colours</source>
        <translation>Concevoir des niveaux pour Quenchwick&#xa0;: le plateau et ses couleurs</translation>
    </message>
    <message>
        <source>puzzle;level;editor;</source>
        <translation>casse-tête;niveau;éditeur;puzzle;</translation>
    </message>
    <message>
        <source>Put out all 25 lights on a 5 × 5 board</source>
        <translation>Éteindre les 25 lumières d&apos;un plateau de 5 × 5 cases</translation>
    </message>
    <message>
        <source>Quenchwick is a puzzle game on a board of 5 × 5 cells, each lit or dark. Pressing a cell flips it and its neighbours above, below, left and right; a level is won when every cell is dark.</source>
        <translation>Quenchwick est un jeu de réflexion sur un plateau de 5 × 5 cases, chacune allumée ou éteinte. Un clic sur une case l&apos;inverse, ainsi que ses voisines au-dessus, au-dessous, à gauche et à droite&#xa0;; un niveau est gagné quand toutes les cases sont éteintes.</translation>
    </message>
    <message>
        <source>Twenty levels lead from boards of a few presses to the hardest ones there are, each in colours of its own. The game keeps a clock and a score, saves and loads games, and plays levels made with the Quenchwick Editor.</source>
        <translation>Vingt niveaux mènent de plateaux de quelques clics aux plus difficiles qui soient, chacun dans ses propres couleurs. Le jeu tient une horloge et un score, enregistre et charge des parties, et joue les niveaux créés avec Quenchwick Editor.</translation>
    </message>
    <message>
        <source>Design levels for the Quenchwick puzzle game</source>
        <translation>Concevoir des niveaux pour le jeu de réflexion Quenchwick</translation>
    </message>
    <message>
        <source>The Quenchwick Editor designs levels for Quenchwick, the puzzle game of 25 lights to put out: which cells start lit, and the colours of lit cells, dark cells and the background, chosen from a palette of 48.</source>
        <translation>Quenchwick Editor conçoit des niveaux pour Quenchwick, le jeu de réflexion aux 25 lumières à éteindre&#xa0;: les cases allumées au départ, et les couleurs des cases allumées, des cases éteintes et du fond, choisies parmi 48.</translation>
    </message>
    <message>
        <source>Each level is saved as a small text file in the player&apos;s Quenchwick folder, where the game finds it; copying the file is all it takes to share a level.</source>
        <translation>Chaque niveau est enregistré dans un petit fichier texte du dossier Quenchwick du joueur, où le jeu le trouve&#xa0;; pour partager un niveau, il suffit de copier le fichier.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>You win!! Your score was %1</source>
        <translation>Gagné&#xa0;!! Votre score&#xa0;: %1</translation>
    </message>
    <message>
        <source>load %1?</source>
        <translation>Charger %1&#xa0;?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Rejouer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>The level file</source>
        <translation>Le fichier de niveau</translation>
    </message>
    <message>
        <source>cannot be played</source>
        <translation>ne peut pas être joué</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2. Tout fichier antérieur de ce nom reste inchangé.</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>c&apos;est un lien vers un autre fichier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
    <message>
        <source>the folder it belongs in has been removed</source>
        <translation>son dossier a été supprimé</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot;: it must name a file in this folder.</source>
        <translation>Un nom ne peut pas contenir «&#xa0;/&#xa0;»&#xa0;: il doit désigner un fichier de ce dossier.</translation>
    </message>
    <message>
        <source>A name cannot begin with &quot;.&quot;: the file would be hidden.</source>
        <translation>Un nom ne peut pas commencer par «&#xa0;.&#xa0;»&#xa0;: le fichier serait caché.</translation>
    </message>
    <message>
        <source>A name cannot contain a line break or another control character.</source>
        <translation>Un nom ne peut contenir ni saut de ligne ni autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>A name cannot contain a character that takes no room, such as a zero-width space: it would show as another name.</source>
        <translation>Un nom ne peut contenir aucun caractère qui n&apos;occupe pas de place, comme une espace sans chasse&#xa0;: il s&apos;afficherait comme un autre nom.</translation>
    </message>
    <message>
        <source>A name cannot contain a line or paragraph separator or a character that changes the direction of text: it would show as another name.</source>
        <translation>Un nom ne peut contenir ni séparateur de ligne ou de paragraphe ni caractère qui change le sens du texte&#xa0;: il s&apos;afficherait comme un autre nom.</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be opened: %3.</source>
        <translation>%1 «&#xa0;%2&#xa0;» ne s&apos;ouvre pas&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; %3: %4.</source>
        <translation>%1 «&#xa0;%2&#xa0;» %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>the seconds</source>
        <translation>les secondes</translation>
    </message>
    <message>
        <source>the moves</source>
        <translation>les coups</translation>
    </message>
    <message>
        <source>the dark cells</source>
        <translation>les cases éteintes</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>le numéro de niveau</translation>
    </message>
    <message>
        <source>line %1 (%2) must be a whole number from %3 to %4, not &quot;%5&quot;</source>
        <translation>la ligne %1 (%2) doit être un nombre entier de %3 à %4, et non «&#xa0;%5&#xa0;»</translation>
    </message>
    <message>
        <source>The saved game</source>
        <translation>La partie enregistrée</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>ne peut pas être chargée</translation>
    </message>
    <message>
        <source>the file is empty, and it should have %1 lines</source>
        <translation>le fichier est vide, alors qu&apos;il devrait avoir %1 lignes</translation>
    </message>
    <message>
        <source>the file ends after line %1, and it should have %2 lines</source>
        <translation>le fichier s&apos;arrête après la ligne %1, alors qu&apos;il devrait avoir %2 lignes</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 MB</source>
        <translation>la ligne %1 dépasse %2 Mo</translation>
    </message>
    <message>
        <source>reading line %1 failed (%2)</source>
        <translation>la lecture de la ligne %1 a échoué (%2)</translation>
    </message>
</context>
<context>
    <name>frmLoadLevel</name>
    <message>
        <source>Choose Level</source>
        <translation>Choisir un niveau</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Charger un niveau</translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Niveau&#xa0;: </translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Fichiers de niveau</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <source>About Quenchwick</source>
        <translation>À propos de Quenchwick</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Scroll backwards fast</source>
        <translation>Défiler vite en arrière</translation>
    </message>
    <message>
        <source>Scroll backwards</source>
        <translation>Défiler en arrière</translation>
    </message>
    <message>
        <source>Scroll backwards slowly</source>
        <translation>Défiler lentement en arrière</translation>
    </message>
    <message>
        <source>Stop scrolling</source>
        <translation>Arrêter le défilement</translation>
    </message>
    <message>
        <source>Scroll forwards slowly</source>
        <translation>Défiler lentement en avant</translation>
    </message>
    <message>
        <source>Scroll forwards</source>
        <translation>Défiler en avant</translation>
    </message>
    <message>
        <source>Scroll forwards fast</source>
        <translation>Défiler vite en avant</translation>
    </message>
    <message>
        <source>Auto Scroll:</source>
        <translation>Défilement&#xa0;:</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Fewest presses</source>
        <translation>Le moins de clics</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Fastest time (seconds)</source>
        <translation>Meilleur temps (secondes)</translation>
    </message>
    <message>
        <source>At par</source>
        <translation>Par atteint</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Meilleurs résultats</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Best results of the level files</source>
        <translation>Meilleurs résultats des fichiers de niveau</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed.</source>
        <translation>Les fichiers de ce dossier ne peuvent pas être listés.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>frmcolor</name>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>chosen colour, none yet</source>
        <translation>couleur choisie, aucune encore</translation>
    </message>
    <message>
        <source>chosen colour, %1</source>
        <translation>couleur choisie, %1</translation>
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
        <translation>Choisir une partie</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Load Saved Game: </source>
        <translation>Charger une partie&#xa0;: </translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
</context>
<context>
    <name>frmopenlevel</name>
    <message>
        <source>Open Level</source>
        <translation>Ouvrir un niveau</translation>
    </message>
    <message>
        <source>Open Level: </source>
        <translation>Ouvrir un niveau&#xa0;: </translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Fichiers de niveau</translation>
    </message>
</context>
<context>
    <name>frmquenchwick</name>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>The game is paused. Press P to go on.</source>
        <translation>La partie est en pause. Appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Charger un niveau</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Plateau aléatoire</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Meilleurs résultats</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Hint: pressing this cell is a step of a shortest way to win</source>
        <translation>Indice&#xa0;: cliquer sur cette case est une étape d&apos;un plus court chemin vers la victoire</translation>
    </message>
    <message>
        <source>Board, %1</source>
        <translation>Plateau, %1</translation>
    </message>
    <message>
        <source>Undo Press</source>
        <translation>Annuler le clic</translation>
    </message>
    <message>
        <source>Redo Press</source>
        <translation>Rétablir le clic</translation>
    </message>
    <message>
        <source>Another random board?</source>
        <translation>Un autre plateau aléatoire&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Random board, %n presses</source>
        <translation>
            <numerusform>Plateau aléatoire, %n clic</numerusform>
            <numerusform>Plateau aléatoire, %n clics</numerusform>
        </translation>
    </message>
    <message>
        <source>Alt+G</source>
        <comment>opens the Game menu: a letter of its caption</comment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <comment>opens the Help menu: a letter of its caption</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Level over: your score was %1</source>
        <translation>Niveau terminé&#xa0;: votre score était de %1</translation>
    </message>
</context>
<context>
    <name>frmtilewright</name>
    <message>
        <source>button face</source>
        <translation>couleur des boutons</translation>
    </message>
    <message>
        <source>No colour code: %1</source>
        <translation>Aucun code de couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>no colour code</source>
        <translation>aucun code de couleur</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>lit cells</source>
        <translation>cases allumées</translation>
    </message>
    <message>
        <source>dark cells</source>
        <translation>cases éteintes</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fond</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>cases</translation>
    </message>
    <message>
        <source>colour &amp;lite</source>
        <translation>Couleur &amp;allumée</translation>
    </message>
    <message>
        <source>&amp;Reset Light</source>
        <translation>Réinit. a&amp;llumée</translation>
    </message>
    <message>
        <source>colour &amp;Dark</source>
        <translation>Couleur é&amp;teinte</translation>
    </message>
    <message>
        <source>Reset Dar&amp;k</source>
        <translation>&amp;Réinit. éteinte</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>Couleur du &amp;fond</translation>
    </message>
    <message>
        <source>Reset Back &amp;Ground</source>
        <translation>Réinitialiser le fo&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 ouvert. %2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d&apos;afficher le sommaire de l&apos;aide. Aucune aide n&apos;est associée à ce projet.</translation>
    </message>
    <message>
        <source>it is not a file of the help file&apos;s folder</source>
        <translation>ce n&apos;est pas un fichier du dossier du fichier d&apos;aide</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it is larger than %1 pixels</source>
        <translation>il dépasse %1 pixels</translation>
    </message>
    <message>
        <source>it is no picture that can be shown</source>
        <translation>ce n&apos;est pas une image affichable</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The level editor</source>
        <translation>L&apos;éditeur de niveaux</translation>
    </message>
    <message>
        <source>[The picture &quot;%1&quot; is not shown: %2.]</source>
        <translation>[L&apos;image «&#xa0;%1&#xa0;» n&apos;est pas affichée&#xa0;: %2.]</translation>
    </message>
</context>
<context>
    <name>levelname</name>
    <message>
        <source>Save Level</source>
        <translation>Enregistrer le niveau</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>ordinaryfile</name>
    <message>
        <source>it is larger than %1 KiB, far larger than any level or saved game</source>
        <translation>le fichier dépasse %1 Kio, bien plus que tout niveau ou toute partie enregistrée</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>line 1 is not &quot;%1&quot;</source>
        <translation>la ligne 1 n&apos;est pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>la ligne %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>line %1 is no record of a board</source>
        <translation>la ligne %1 n&apos;est pas le résultat d&apos;un plateau</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>impossible à gagner</translation>
    </message>
    <message>
        <source>The best results file</source>
        <translation>Le fichier des meilleurs résultats</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>est endommagé</translation>
    </message>
    <message>
        <source> It is kept as it is.</source>
        <translation> Il est conservé tel quel.</translation>
    </message>
    <message>
        <source> It is kept as it is; the best results are kept in &quot;%1&quot; from now on.</source>
        <translation> Il est conservé tel quel&#xa0;; les meilleurs résultats sont désormais conservés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source> It is kept as it is, and no other file can take the best results.</source>
        <translation> Il est conservé tel quel, et aucun autre fichier ne peut recevoir les meilleurs résultats.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, more than any results file holds</source>
        <translation>le fichier dépasse %1 Mo, plus que n&apos;en contient jamais un fichier des meilleurs résultats</translation>
    </message>
    <message>
        <source>the file holds more than %1 records, more than any results file holds</source>
        <translation>le fichier contient plus de %1 résultats, plus que n&apos;en contient jamais un fichier des meilleurs résultats</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be used: it is a link to another file.</source>
        <translation>%1 «&#xa0;%2&#xa0;» ne peut pas être utilisé&#xa0;: c&apos;est un lien vers un autre fichier.</translation>
    </message>
    <message>
        <source>The best results file &quot;%1&quot; holds as many records as it can, %2.</source>
        <translation>Le fichier des meilleurs résultats «&#xa0;%1&#xa0;» est plein, avec %2 résultats.</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message numerus="yes">
        <source>Cannot be won: cells %1 are neither ON nor OFF, so they never turn dark</source>
        <translation>
            <numerusform>Impossible à gagner&#xa0;: la case %1 n&apos;est ni ON ni OFF, elle ne s&apos;éteint donc jamais</numerusform>
            <numerusform>Impossible à gagner&#xa0;: les cases %1 ne sont ni ON ni OFF, elles ne s&apos;éteignent donc jamais</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot be won: no set of presses turns every cell dark</source>
        <translation>Impossible à gagner&#xa0;: aucune série de clics n&apos;éteint toutes les cases</translation>
    </message>
    <message>
        <source>Won as soon as it starts: every cell is already dark</source>
        <translation>Gagné dès le départ&#xa0;: toutes les cases sont déjà éteintes</translation>
    </message>
    <message numerus="yes">
        <source>Can be won in %n presses</source>
        <translation>
            <numerusform>Gagnable en %n clic</numerusform>
            <numerusform>Gagnable en %n clics</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tk</name>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
    <message>
        <source>%1 (%2 opens its menu)</source>
        <translation>%1 (%2 ouvre son menu)</translation>
    </message>
</context>
</TS>
