<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Tavrin Version %1</source>
        <extracomment>Keep short: the label is 209 px wide. Tavrin is the program&apos;s name, %1 its version, as &quot;1.0&quot;.</extracomment>
        <translation>Tavrin Version %1</translation>
    </message>
    <message>
        <source>About Tavrin</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Über Tavrin</translation>
    </message>
</context>
<context>
    <name>ByHoursResult</name>
    <message>
        <source></source>
        <comment>The by-hours result, in 4 labels that read: You would gain | 408 | exp points in | 0.1 hours. Words may move between the labels of a result; a lone space leaves a label empty.</comment>
        <translation></translation>
    </message>
    <message>
        <source>You would gain</source>
        <extracomment>Label 1 of 4.</extracomment>
        <translation>Du erhältst</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 2 of 4: %1 is the experience points gained.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>exp points in</source>
        <extracomment>Label 3 of 4.</extracomment>
        <translation>EP in</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours as the player typed them, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 Stunde.</numerusform>
            <numerusform>%1 Stunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ByLevelResult</name>
    <message>
        <source></source>
        <comment>The by-level result, in 4 labels that read: You&apos;d get to | level | 50 | in 30.64 hours. Words may move between the labels of a result; a lone space leaves a label empty.</comment>
        <translation></translation>
    </message>
    <message>
        <source>You&apos;d get to</source>
        <extracomment>Label 1 of 4.</extracomment>
        <translation>Du erreichst</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>Label 2 of 4.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 3 of 4: %1 is the desired level as the player typed it.</extracomment>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>in %1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>in %1 Stunde.</numerusform>
            <numerusform>in %1 Stunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and Ruby/Sapphire.</source>
        <translation>Ein Rechner für die EP-Tricks von Pokémon Feuerrot/Blattgrün und Rubin/Saphir auf dem Game Boy Advance.</translation>
    </message>
    <message>
        <source>Print the usage, a description and the options, then exit.</source>
        <extracomment>The --help option&apos;s text.</extracomment>
        <translation>Aufruf, Beschreibung und Optionen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version, then exit.</source>
        <extracomment>The --version option&apos;s text.</extracomment>
        <translation>Namen und Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Use the language CODE, such as de, not the desktop&apos;s.</source>
        <extracomment>The --language option&apos;s text.</extracomment>
        <translation>Die Sprache CODE verwenden (etwa de) statt der des Desktops.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The name of the --language option&apos;s value, as in &quot;--language CODE&quot;; capitals, one word.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is the option as given, in quotes.</extracomment>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is what was given, in quotes.</extracomment>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <source>Unknown language %1. The languages are %2.</source>
        <extracomment>%1 is the code given to --language, in quotes, %2 the codes Tavrin speaks, as &quot;en, de, fr&quot;.</extracomment>
        <translation>Unbekannte Sprache %1. Verfügbare Sprachen: %2.</translation>
    </message>
    <message>
        <source>Try &apos;tavrin --help&apos; for more information.</source>
        <extracomment>After a command-line error; &apos;tavrin --help&apos; is the command to type and stays as it is.</extracomment>
        <translation>Mit »tavrin --help« erhältst du weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>HatchingResult</name>
    <message>
        <source></source>
        <comment>The hatching result, in 5 labels that read: Abra takes | 5120 steps | to hatch, so | it would take | 1.25 hours. Before a species is chosen, labels 1, 2 and 5 read: takes | steps | hours., and labels 3 and 4 are those of the result. Words may move between the labels of a result; a lone space leaves a label empty.</comment>
        <translation></translation>
    </message>
    <message>
        <source>%1 takes</source>
        <extracomment>Label 1 of 5: %1 is the species&apos; name.</extracomment>
        <translation>%1 braucht</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>Label 2 of 5: %1 is the egg steps.</extracomment>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>to hatch, so</source>
        <extracomment>Label 3 of 5.</extracomment>
        <translation>zum Schlüpfen</translation>
    </message>
    <message>
        <source>it would take</source>
        <extracomment>Label 4 of 5.</extracomment>
        <translation>– das dauert</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 5 of 5: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 Stunde.</numerusform>
            <numerusform>%1 Stunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>takes</source>
        <extracomment>Label 1 of 5, before a species is chosen.</extracomment>
        <translation>braucht</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>Label 2 of 5, before a species is chosen.</extracomment>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>hours.</source>
        <extracomment>Label 5 of 5, before a species is chosen.</extracomment>
        <translation>Stunden.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Tavrin is a program that&apos;s designed to help you calculate the amount of experience points, levels you would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or Daycare tricks in FR/LG and R/S, respectively.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Tavrin hilft dir zu berechnen, wie viele Erfahrungspunkte und Level du gewinnst, wie lange ein Ei zum Schlüpfen braucht oder wie lange das Leveln dauert, mit dem Trick in der Arena von Vertania City in FR/BG bzw. in der Pension in R/S.</translation>
    </message>
    <message>
        <source>The formulas for calculating experience points and the such differ in FireRed/LeafGreen and Ruby/Sapphire so you must specify which version you are using.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Die Formeln für Erfahrungspunkte und Ähnliches unterscheiden sich in Feuerrot/Blattgrün und Rubin/Saphir. Gib deshalb an, welche Edition du spielst.</translation>
    </message>
    <message>
        <source>You can choose to calculate by hours which is very simple. You input the amount of hours that you would like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. (Figures are approximate).</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Du kannst nach Stunden rechnen, das ist ganz einfach. Gib ein, wie viele Stunden der GBA mit dem Trick laufen soll, und Tavrin zeigt dir, wie viele EP du erhältst. (Die Werte sind ungefähr.)</translation>
    </message>
    <message>
        <source>Alternatively, you can calculate by level. You input your current exp points (right as you put the Pokemon in daycare) and the desired level you&apos;d like to be. Then select the Exp Category that your Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired goal.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Du kannst auch nach Level rechnen. Gib die aktuellen EP deines Pokémon (genau dann, wenn du es in die Pension gibst) und das gewünschte Level ein. Wähle dann die EP-Kategorie deines Pokémon, und Tavrin berechnet, wie lange es ungefähr dauert, bis es dieses Ziel erreicht.</translation>
    </message>
    <message>
        <source>This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in your party for it to hatch!)</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Das ist ganz, ganz einfach. Wähle das Pokémon, das du ausbrütest, aus der Liste, und Tavrin zeigt dir, wie lange du den Trick ungefähr laufen lassen musst, bis es schlüpft. (Denk daran: Das Ei muss in deinem Team sein, damit es schlüpft!)</translation>
    </message>
    <message>
        <source>This link takes you to a page on my web site where you can submit your Bug Reports or General suggestions. I check these on a daily basis so if there&apos;s a problem or suggestion about the program - I&apos;ll know within 24 hours of the Bug Report.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Dieser Link führt dich zu einer Seite meiner Website, auf der du Fehler melden oder allgemeine Vorschläge machen kannst. Ich sehe sie täglich durch: Gibt es ein Problem mit dem Programm oder einen Vorschlag dazu, weiß ich innerhalb von 24 Stunden davon.</translation>
    </message>
    <message>
        <source>Tavrin Help Menu</source>
        <extracomment>The heading over the topics; Tavrin is the program&apos;s name. Keep short: the label is 185 px wide.</extracomment>
        <translation>Tavrin-Hilfemenü</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Switching Versions</source>
        <extracomment>A topic: choosing the game version. Keep short: the label is 113 px wide.</extracomment>
        <translation>Edition wechseln</translation>
    </message>
    <message>
        <source>Calculate By Hours</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Nach Stunden</translation>
    </message>
    <message>
        <source>Calculate By Level</source>
        <extracomment>A topic; keep short: the label is 105 px wide.</extracomment>
        <translation>Nach Level</translation>
    </message>
    <message>
        <source>Calculate Hatching</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Schlüpfzeit</translation>
    </message>
    <message>
        <source>Bug Reports</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Tavrin Instructions</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Tavrin-Anleitung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 EXP</source>
        <extracomment>A heading over a species list, 105 px wide: an experience group by its experience points at level 100.</extracomment>
        <translation>%1 EP</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button is 113 px wide.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Works out the hours to the desired level in the %1 EXP group</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Berechnet die Stunden bis zum gewünschten Level in der EP-Kategorie mit %1 EP</translation>
    </message>
    <message>
        <source>Species of this experience group; choosing one selects the group</source>
        <extracomment>For screen readers.</extracomment>
        <translation>Pokémon dieser EP-Kategorie; die Wahl eines Pokémon stellt die Kategorie ein</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>An experience group&apos;s option, named by its experience points at level 100, as &quot;600,000&quot;; 73 px wide.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Experience group of the Pokemon that need %1 EXP for level 100</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>EP-Kategorie der Pokémon, die für Level 100 %1 EP brauchen</translation>
    </message>
    <message>
        <source>Choose Program Option</source>
        <extracomment>The frame is 129 px wide.</extracomment>
        <translation>Berechnung wählen</translation>
    </message>
    <message>
        <source>Calculate by hours</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Nach Stunden</translation>
    </message>
    <message>
        <source>Calculate by level</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Nach Level</translation>
    </message>
    <message>
        <source>Calculate hatching</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Schlüpfzeit</translation>
    </message>
    <message>
        <source>Input Hours:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Hours the console runs the trick</source>
        <translation>Stunden, die der Trick auf der Konsole läuft</translation>
    </message>
    <message>
        <source>Input Current Exp:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Aktuelle EP:</translation>
    </message>
    <message>
        <source>Experience points the Pokemon has now</source>
        <translation>Erfahrungspunkte, die das Pokémon jetzt hat</translation>
    </message>
    <message>
        <source>Input Desired level:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Gewünschtes Level:</translation>
    </message>
    <message>
        <source>Level the Pokemon should reach</source>
        <translation>Level, das das Pokémon erreichen soll</translation>
    </message>
    <message>
        <source>Works out the experience points gained in the hours typed</source>
        <translation>Berechnet die Erfahrungspunkte, die die eingegebenen Stunden einbringen</translation>
    </message>
    <message>
        <source>Select an Exp Category</source>
        <extracomment>Keep short: the label is 119 px wide.</extracomment>
        <translation>EP-Kategorie wählen</translation>
    </message>
    <message>
        <source>Egg to Hatch</source>
        <extracomment>The heading is 217 px wide.</extracomment>
        <translation>Ei zum Ausbrüten</translation>
    </message>
    <message>
        <source>Choosing a species works out the hours its egg takes to hatch</source>
        <translation>Die Wahl eines Pokémon berechnet die Stunden, bis sein Ei schlüpft</translation>
    </message>
    <message>
        <source>FR/LG Mode</source>
        <extracomment>The game version whose rates are used, in a large font; keep short: the label is 217 px wide.</extracomment>
        <translation>FR/BG-Modus</translation>
    </message>
    <message>
        <source>Game version whose rates the calculations use</source>
        <translation>Edition, nach deren Werten gerechnet wird</translation>
    </message>
    <message>
        <source>Exp Category</source>
        <extracomment>The frame is 185 px wide.</extracomment>
        <translation>EP-Kategorie</translation>
    </message>
    <message>
        <source>Species whose egg hatches</source>
        <translation>Pokémon, dessen Ei schlüpft</translation>
    </message>
    <message>
        <source>Egg steps to hatch</source>
        <translation>Schritte bis zum Schlüpfen</translation>
    </message>
    <message>
        <source>Hours of the trick to hatch the egg</source>
        <translation>Stunden des Tricks, bis das Ei schlüpft</translation>
    </message>
    <message>
        <source>Experience points gained</source>
        <translation>Gewonnene Erfahrungspunkte</translation>
    </message>
    <message>
        <source>Hours the trick runs</source>
        <translation>Stunden, die der Trick läuft</translation>
    </message>
    <message>
        <source>Level reached</source>
        <translation>Erreichtes Level</translation>
    </message>
    <message>
        <source>Hours of the trick to reach that level</source>
        <translation>Stunden des Tricks bis zu diesem Level</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Öffnet die Homepage des Entwicklers im Webbrowser</translation>
    </message>
    <message>
        <source>Tavrin logo</source>
        <translation>Tavrin-Logo</translation>
    </message>
    <message>
        <source>Tavrin  Version %1</source>
        <extracomment>The footer, 137 px wide; %1 is the version, as &quot;1.0&quot;. Two blanks follow the program&apos;s name.</extracomment>
        <translation>Tavrin  Version %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+F, unique in the menu bar.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>FR / &amp;LG</source>
        <extracomment>The FireRed/LeafGreen games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;FR / BG</translation>
    </message>
    <message>
        <source>&amp;R / S</source>
        <extracomment>The Ruby/Sapphire games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;R / S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+H, unique in the menu bar.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Bug Report</source>
        <extracomment>Opens the page for bug reports in the web browser. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Fehler melden</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <extracomment>Opens the About window; Tavrin is the program&apos;s name. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>Über &amp;Tavrin</translation>
    </message>
    <message>
        <source>R/S Mode</source>
        <translation>R/S-Modus</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have not inputted a number of hours.</source>
        <comment>Calculate by hours, when the hours typed are not a number.</comment>
        <translation>Du hast keine Stundenzahl eingegeben.</translation>
    </message>
    <message>
        <source>You have inputted too many hours.</source>
        <comment>Calculate by hours, when the hours typed are more than 402.</comment>
        <translation>Du hast zu viele Stunden eingegeben.</translation>
    </message>
    <message>
        <source>You have inputted too few hours.</source>
        <comment>Calculate by hours, when the hours typed are so far below zero that nothing can be worked out.</comment>
        <translation>Du hast zu wenige Stunden eingegeben.</translation>
    </message>
    <message>
        <source>Your desired level is not a number.</source>
        <comment>Calculate by level, when the desired level typed is not a number.</comment>
        <translation>Dein gewünschtes Level ist keine Zahl.</translation>
    </message>
    <message>
        <source>Your desired level is too high.</source>
        <comment>Calculate by level, when the desired level typed is above 100.</comment>
        <translation>Dein gewünschtes Level ist zu hoch.</translation>
    </message>
    <message>
        <source>Your experience points are not a number.</source>
        <comment>Calculate by level, when the current experience points typed are not a number.</comment>
        <translation>Deine Erfahrungspunkte sind keine Zahl.</translation>
    </message>
    <message>
        <source>Your experience points are too low.</source>
        <comment>Calculate by level, when the current experience points typed are 0 or less.</comment>
        <translation>Deine Erfahrungspunkte sind zu niedrig.</translation>
    </message>
    <message>
        <source>Your desired level is too low.</source>
        <comment>Calculate by level, when the desired level typed is 1 or less.</comment>
        <translation>Dein gewünschtes Level ist zu niedrig.</translation>
    </message>
    <message>
        <source>Your experience points are out of range.</source>
        <comment>Calculate by level, when the experience points still missing are too far out of range to work out the hours.</comment>
        <translation>Deine Erfahrungspunkte liegen außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>You have inputted too many exp points.</source>
        <comment>Calculate by level, when the current experience points typed are more than the desired level needs.</comment>
        <translation>Du hast zu viele Erfahrungspunkte eingegeben.</translation>
    </message>
    <message>
        <source>The egg steps are not a number.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are not a number.</comment>
        <translation>Die Schrittzahl des Eis ist keine Zahl.</translation>
    </message>
    <message>
        <source>The egg steps are out of range.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are too many to work out the hours.</comment>
        <translation>Die Schrittzahl des Eis liegt außerhalb des gültigen Bereichs.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpeciesFinder</name>
    <message>
        <source>not in the list</source>
        <extracomment>Beside a species found that the hatch list does not hold.</extracomment>
        <translation>nicht in der Liste</translation>
    </message>
    <message>
        <source>not in the lists</source>
        <translation>nicht in den Listen</translation>
    </message>
    <message>
        <source>No species matches</source>
        <extracomment>Said at the right end of the find field, beside what was typed, when no name matches it.</extracomment>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Find a species</source>
        <extracomment>The find field&apos;s name and its grey hint while empty, in a field about 150 px wide.</extracomment>
        <translation>Pokémon suchen</translation>
    </message>
    <message>
        <source>Species found</source>
        <extracomment>For screen readers: the list of species whose names match what was typed.</extracomment>
        <translation>Gefundene Pokémon</translation>
    </message>
    <message>
        <source>Cannot be picked here</source>
        <extracomment>For screen readers: a match the finder shows that no list of this calculator holds.</extracomment>
        <translation>Hier nicht wählbar</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>After &quot;tavrin: &quot;, then the sentence that Tavrin needs a desktop; %1 is the display, in quotes.</extracomment>
        <translation>die Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot open the displays %1 and %2</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the X display, %2 the Wayland display, each in quotes.</extracomment>
        <translation>die Anzeigen %1 und %2 lassen sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot start the platform %1</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin asked for, in quotes, as &apos;eglfs&apos;.</extracomment>
        <translation>die Plattform %1 lässt sich nicht starten</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY or WAYLAND_DISPLAY)</source>
        <extracomment>After &quot;tavrin: &quot;; DISPLAY and WAYLAND_DISPLAY are the environment variables&apos; names.</extracomment>
        <translation>keine Anzeige gesetzt (DISPLAY oder WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1. Tavrin needs a desktop, or a virtual display you start yourself, as in xvfb-run -a tavrin</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is why no window can show, as &quot;cannot open the display &apos;:0&apos;&quot;. The command stays.</extracomment>
        <translation>%1. Tavrin braucht einen Desktop oder eine virtuelle Anzeige, die du selbst startest, etwa mit xvfb-run -a tavrin</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; finds no screen</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as linuxfb.</extracomment>
        <translation>die Plattform &apos;%1&apos; findet keinen Bildschirm</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; cannot show windows</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as vkkhrdisplay.</extracomment>
        <translation>die Plattform &apos;%1&apos; kann keine Fenster zeigen</translation>
    </message>
    <message>
        <source>no screen of the X server offers the visual %1 (0x%2) asked for by -visual</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the visual&apos;s id in decimal and hexadecimal, -visual the option.</extracomment>
        <translation>kein Bildschirm des X-Servers bietet das mit -visual verlangte Visual %1 (0x%2)</translation>
    </message>
    <message>
        <source>ignoring the scale factor %1 in %2, not a number from %3 to %4</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.</extracomment>
        <translation>der Skalierungsfaktor %1 in %2 wird übergangen, er ist keine Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>ignoring the scale factors %1 in QT_SCALE_FACTOR and %2 in QT_SCREEN_SCALE_FACTORS, which scale by %3 together, not a number from %4 to %5</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the values, in quotes, %3 the scale they make together, %4 and %5 the limits. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are the environment variables&apos; names.</extracomment>
        <translation>die Skalierungsfaktoren %1 in QT_SCALE_FACTOR und %2 in QT_SCREEN_SCALE_FACTORS werden übergangen, zusammen skalieren sie um %3, keine Zahl von %4 bis %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>Quotes around a value the user gave (an argument, a display&apos;s name), as the language quotes: »%1« in German.</extracomment>
        <translation>»%1«</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>Tavrin could not open a web browser. The page is at %1</source>
        <extracomment>A message; Tavrin is the program&apos;s name. The page&apos;s address stands for %1, at the end or wherever the sentence needs it.</extracomment>
        <translation>Tavrin konnte keinen Webbrowser öffnen. Die Seite findest du unter %1</translation>
    </message>
</context>
</TS>
