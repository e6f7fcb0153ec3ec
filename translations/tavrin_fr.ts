<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Tavrin Version %1</source>
        <extracomment>Keep short: the label is 209 px wide. Tavrin is the program&apos;s name, %1 its version, as &quot;1.0&quot;.</extracomment>
        <translation>Tavrin version %1</translation>
    </message>
    <message>
        <source>About Tavrin</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>À propos</translation>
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
        <translation>Vous gagneriez</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 2 of 4: %1 is the experience points gained.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>exp points in</source>
        <extracomment>Label 3 of 4.</extracomment>
        <translation>points Exp. en</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours as the player typed them, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 heure.</numerusform>
            <numerusform>%1 heures.</numerusform>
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
        <translation>Vous seriez</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>Label 2 of 4.</extracomment>
        <translation>au niveau</translation>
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
            <numerusform>en %1 heure.</numerusform>
            <numerusform>en %1 heures.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and Ruby/Sapphire.</source>
        <translation>Une calculatrice pour les astuces d&apos;expérience de Pokémon Rouge Feu/Vert Feuille et Rubis/Saphir sur Game Boy Advance.</translation>
    </message>
    <message>
        <source>Print the usage, a description and the options, then exit.</source>
        <extracomment>The --help option&apos;s text.</extracomment>
        <translation>Affiche l&apos;utilisation, une description et les options, puis quitte.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version, then exit.</source>
        <extracomment>The --version option&apos;s text.</extracomment>
        <translation>Affiche le nom et la version du programme, puis quitte.</translation>
    </message>
    <message>
        <source>Use the language CODE, such as de, not the desktop&apos;s.</source>
        <extracomment>The --language option&apos;s text.</extracomment>
        <translation>Utilise la langue CODE, par exemple de, au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The name of the --language option&apos;s value, as in &quot;--language CODE&quot;; capitals, one word.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is the option as given, in quotes.</extracomment>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is what was given, in quotes.</extracomment>
        <translation>Argument inattendu %1.</translation>
    </message>
    <message>
        <source>Unknown language %1. The languages are %2.</source>
        <extracomment>%1 is the code given to --language, in quotes, %2 the codes Tavrin speaks, as &quot;en, de, fr&quot;.</extracomment>
        <translation>Langue inconnue %1. Les langues disponibles sont %2.</translation>
    </message>
    <message>
        <source>Try &apos;tavrin --help&apos; for more information.</source>
        <extracomment>After a command-line error; &apos;tavrin --help&apos; is the command to type and stays as it is.</extracomment>
        <translation>Saisissez «&#xa0;tavrin --help&#xa0;» pour plus d&apos;informations.</translation>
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
        <translation>%1 met</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>Label 2 of 5: %1 is the egg steps.</extracomment>
        <translation>%1 pas</translation>
    </message>
    <message>
        <source>to hatch, so</source>
        <extracomment>Label 3 of 5.</extracomment>
        <translation>à éclore,</translation>
    </message>
    <message>
        <source>it would take</source>
        <extracomment>Label 4 of 5.</extracomment>
        <translation>soit</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 5 of 5: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 heure.</numerusform>
            <numerusform>%1 heures.</numerusform>
        </translation>
    </message>
    <message>
        <source>takes</source>
        <extracomment>Label 1 of 5, before a species is chosen.</extracomment>
        <translation>met</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>Label 2 of 5, before a species is chosen.</extracomment>
        <translation>pas</translation>
    </message>
    <message>
        <source>hours.</source>
        <extracomment>Label 5 of 5, before a species is chosen.</extracomment>
        <translation>heures.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Tavrin is a program that&apos;s designed to help you calculate the amount of experience points, levels you would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or Daycare tricks in FR/LG and R/S, respectively.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Tavrin est un programme conçu pour vous aider à calculer les points d&apos;expérience et les niveaux que vous gagneriez, le temps nécessaire pour faire éclore un Œuf ou pour monter de niveau grâce aux astuces de l&apos;Arène de Jadielle dans RF/VF et de la Pension dans R/S.</translation>
    </message>
    <message>
        <source>The formulas for calculating experience points and the such differ in FireRed/LeafGreen and Ruby/Sapphire so you must specify which version you are using.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Les formules de calcul des points d&apos;expérience, entre autres, diffèrent entre Rouge Feu/Vert Feuille et Rubis/Saphir&#xa0;: vous devez donc indiquer la version à laquelle vous jouez.</translation>
    </message>
    <message>
        <source>You can choose to calculate by hours which is very simple. You input the amount of hours that you would like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. (Figures are approximate).</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Vous pouvez calculer par heures, ce qui est très simple. Saisissez le nombre d&apos;heures pendant lesquelles vous voulez laisser la GBA allumée avec l&apos;astuce en cours, et Tavrin vous indique combien de points d&apos;expérience vous gagnerez. (Les chiffres sont approximatifs.)</translation>
    </message>
    <message>
        <source>Alternatively, you can calculate by level. You input your current exp points (right as you put the Pokemon in daycare) and the desired level you&apos;d like to be. Then select the Exp Category that your Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired goal.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Vous pouvez aussi calculer par niveau. Saisissez les points d&apos;expérience actuels de votre Pokémon (au moment où vous le confiez à la Pension) et le niveau que vous voulez atteindre. Choisissez ensuite la courbe d&apos;expérience de votre Pokémon, et Tavrin calcule le temps approximatif nécessaire pour atteindre cet objectif.</translation>
    </message>
    <message>
        <source>This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in your party for it to hatch!)</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>C&apos;est très, très simple. Choisissez dans la liste le Pokémon dont vous faites éclore l&apos;Œuf, et Tavrin vous indique pendant combien de temps environ il faut faire tourner l&apos;astuce avant l&apos;éclosion. (N&apos;oubliez pas&#xa0;: l&apos;Œuf doit être dans votre équipe pour éclore&#xa0;!)</translation>
    </message>
    <message>
        <source>This link takes you to a page on my web site where you can submit your Bug Reports or General suggestions. I check these on a daily basis so if there&apos;s a problem or suggestion about the program - I&apos;ll know within 24 hours of the Bug Report.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Ce lien mène à une page de mon site web où vous pouvez envoyer vos rapports de bogue ou vos suggestions. Je les consulte chaque jour&#xa0;: en cas de problème ou de suggestion concernant le programme, je le saurai dans les 24&#xa0;heures qui suivent votre rapport.</translation>
    </message>
    <message>
        <source>Tavrin Help Menu</source>
        <extracomment>The heading over the topics; Tavrin is the program&apos;s name. Keep short: the label is 185 px wide.</extracomment>
        <translation>Menu d&apos;aide de Tavrin</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>Switching Versions</source>
        <extracomment>A topic: choosing the game version. Keep short: the label is 113 px wide.</extracomment>
        <translation>Changer de version</translation>
    </message>
    <message>
        <source>Calculate By Hours</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Calcul par heures</translation>
    </message>
    <message>
        <source>Calculate By Level</source>
        <extracomment>A topic; keep short: the label is 105 px wide.</extracomment>
        <translation>Calcul par niveau</translation>
    </message>
    <message>
        <source>Calculate Hatching</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Calcul d&apos;éclosion</translation>
    </message>
    <message>
        <source>Bug Reports</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Bogues</translation>
    </message>
    <message>
        <source>Tavrin Instructions</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Instructions de Tavrin</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 EXP</source>
        <extracomment>A heading over a species list, 105 px wide: an experience group by its experience points at level 100.</extracomment>
        <translation>%1 Exp.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button is 113 px wide.</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Works out the hours to the desired level in the %1 EXP group</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Calcule les heures jusqu&apos;au niveau voulu dans la courbe d&apos;expérience à %1 Exp.</translation>
    </message>
    <message>
        <source>Species of this experience group; choosing one selects the group</source>
        <extracomment>For screen readers.</extracomment>
        <translation>Espèces de cette courbe d&apos;expérience&#xa0;; en choisir une sélectionne la courbe</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>An experience group&apos;s option, named by its experience points at level 100, as &quot;600,000&quot;; 73 px wide.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Experience group of the Pokemon that need %1 EXP for level 100</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Courbe d&apos;expérience des Pokémon à qui il faut %1 Exp. pour atteindre le niveau 100</translation>
    </message>
    <message>
        <source>Choose Program Option</source>
        <extracomment>The frame is 129 px wide.</extracomment>
        <translation>Choisir un calcul</translation>
    </message>
    <message>
        <source>Calculate by hours</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcul par heures</translation>
    </message>
    <message>
        <source>Calculate by level</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcul par niveau</translation>
    </message>
    <message>
        <source>Calculate hatching</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcul d&apos;éclosion</translation>
    </message>
    <message>
        <source>Input Hours:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Nombre d&apos;heures&#xa0;:</translation>
    </message>
    <message>
        <source>Hours the console runs the trick</source>
        <translation>Heures pendant lesquelles la console fait tourner l&apos;astuce</translation>
    </message>
    <message>
        <source>Input Current Exp:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Points Exp. actuels&#xa0;:</translation>
    </message>
    <message>
        <source>Experience points the Pokemon has now</source>
        <translation>Points d&apos;expérience actuels du Pokémon</translation>
    </message>
    <message>
        <source>Input Desired level:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Niveau voulu&#xa0;:</translation>
    </message>
    <message>
        <source>Level the Pokemon should reach</source>
        <translation>Niveau que le Pokémon doit atteindre</translation>
    </message>
    <message>
        <source>Works out the experience points gained in the hours typed</source>
        <translation>Calcule les points d&apos;expérience gagnés pendant les heures saisies</translation>
    </message>
    <message>
        <source>Select an Exp Category</source>
        <extracomment>Keep short: the label is 119 px wide.</extracomment>
        <translation>Choisir une courbe</translation>
    </message>
    <message>
        <source>Egg to Hatch</source>
        <extracomment>The heading is 217 px wide.</extracomment>
        <translation>Œuf à faire éclore</translation>
    </message>
    <message>
        <source>Choosing a species works out the hours its egg takes to hatch</source>
        <translation>Choisir une espèce calcule les heures avant l&apos;éclosion de son Œuf</translation>
    </message>
    <message>
        <source>FR/LG Mode</source>
        <extracomment>The game version whose rates are used, in a large font; keep short: the label is 217 px wide.</extracomment>
        <translation>Mode RF/VF</translation>
    </message>
    <message>
        <source>Game version whose rates the calculations use</source>
        <translation>Version du jeu dont les taux servent aux calculs</translation>
    </message>
    <message>
        <source>Exp Category</source>
        <extracomment>The frame is 185 px wide.</extracomment>
        <translation>Courbe d&apos;expérience</translation>
    </message>
    <message>
        <source>Species whose egg hatches</source>
        <translation>Espèce dont l&apos;Œuf éclot</translation>
    </message>
    <message>
        <source>Egg steps to hatch</source>
        <translation>Pas avant l&apos;éclosion de l&apos;Œuf</translation>
    </message>
    <message>
        <source>Hours of the trick to hatch the egg</source>
        <translation>Heures d&apos;astuce avant l&apos;éclosion de l&apos;Œuf</translation>
    </message>
    <message>
        <source>Experience points gained</source>
        <translation>Points d&apos;expérience gagnés</translation>
    </message>
    <message>
        <source>Hours the trick runs</source>
        <translation>Heures pendant lesquelles l&apos;astuce tourne</translation>
    </message>
    <message>
        <source>Level reached</source>
        <translation>Niveau atteint</translation>
    </message>
    <message>
        <source>Hours of the trick to reach that level</source>
        <translation>Heures d&apos;astuce pour atteindre ce niveau</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Ouvre la page d&apos;accueil de l&apos;auteur dans le navigateur web</translation>
    </message>
    <message>
        <source>Tavrin logo</source>
        <translation>Logo de Tavrin</translation>
    </message>
    <message>
        <source>Tavrin  Version %1</source>
        <extracomment>The footer, 137 px wide; %1 is the version, as &quot;1.0&quot;. Two blanks follow the program&apos;s name.</extracomment>
        <translation>Tavrin  version %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+F, unique in the menu bar.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>FR / &amp;LG</source>
        <extracomment>The FireRed/LeafGreen games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>RF / &amp;VF</translation>
    </message>
    <message>
        <source>&amp;R / S</source>
        <extracomment>The Ruby/Sapphire games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;R / S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+H, unique in the menu bar.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;Bug Report</source>
        <extracomment>Opens the page for bug reports in the web browser. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Signaler un bogue</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <extracomment>Opens the About window; Tavrin is the program&apos;s name. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>À &amp;propos de Tavrin</translation>
    </message>
    <message>
        <source>R/S Mode</source>
        <translation>Mode R/S</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have not inputted a number of hours.</source>
        <comment>Calculate by hours, when the hours typed are not a number.</comment>
        <translation>Vous n&apos;avez pas saisi de nombre d&apos;heures.</translation>
    </message>
    <message>
        <source>You have inputted too many hours.</source>
        <comment>Calculate by hours, when the hours typed are more than 402.</comment>
        <translation>Vous avez saisi trop d&apos;heures.</translation>
    </message>
    <message>
        <source>You have inputted too few hours.</source>
        <comment>Calculate by hours, when the hours typed are so far below zero that nothing can be worked out.</comment>
        <translation>Vous avez saisi trop peu d&apos;heures.</translation>
    </message>
    <message>
        <source>Your desired level is not a number.</source>
        <comment>Calculate by level, when the desired level typed is not a number.</comment>
        <translation>Le niveau voulu n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Your desired level is too high.</source>
        <comment>Calculate by level, when the desired level typed is above 100.</comment>
        <translation>Le niveau voulu est trop élevé.</translation>
    </message>
    <message>
        <source>Your experience points are not a number.</source>
        <comment>Calculate by level, when the current experience points typed are not a number.</comment>
        <translation>Vos points d&apos;expérience ne sont pas un nombre.</translation>
    </message>
    <message>
        <source>Your experience points are too low.</source>
        <comment>Calculate by level, when the current experience points typed are 0 or less.</comment>
        <translation>Vos points d&apos;expérience sont trop bas.</translation>
    </message>
    <message>
        <source>Your desired level is too low.</source>
        <comment>Calculate by level, when the desired level typed is 1 or less.</comment>
        <translation>Le niveau voulu est trop bas.</translation>
    </message>
    <message>
        <source>Your experience points are out of range.</source>
        <comment>Calculate by level, when the experience points still missing are too far out of range to work out the hours.</comment>
        <translation>Vos points d&apos;expérience sont hors limites.</translation>
    </message>
    <message>
        <source>You have inputted too many exp points.</source>
        <comment>Calculate by level, when the current experience points typed are more than the desired level needs.</comment>
        <translation>Vous avez saisi trop de points d&apos;expérience.</translation>
    </message>
    <message>
        <source>The egg steps are not a number.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are not a number.</comment>
        <translation>Les pas de l&apos;Œuf ne sont pas un nombre.</translation>
    </message>
    <message>
        <source>The egg steps are out of range.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are too many to work out the hours.</comment>
        <translation>Le nombre de pas de l&apos;Œuf est hors limites.</translation>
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
        <translation>absente de la liste</translation>
    </message>
    <message>
        <source>not in the lists</source>
        <translation>absente des listes</translation>
    </message>
    <message>
        <source>No species matches</source>
        <extracomment>Said at the right end of the find field, beside what was typed, when no name matches it.</extracomment>
        <translation>Aucune espèce ne correspond</translation>
    </message>
    <message>
        <source>Find a species</source>
        <extracomment>The find field&apos;s name and its grey hint while empty, in a field about 150 px wide.</extracomment>
        <translation>Chercher une espèce</translation>
    </message>
    <message>
        <source>Species found</source>
        <extracomment>For screen readers: the list of species whose names match what was typed.</extracomment>
        <translation>Espèces trouvées</translation>
    </message>
    <message>
        <source>Cannot be picked here</source>
        <extracomment>For screen readers: a match the finder shows that no list of this calculator holds.</extracomment>
        <translation>Ne peut pas être choisie ici</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>After &quot;tavrin: &quot;, then the sentence that Tavrin needs a desktop; %1 is the display, in quotes.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1</translation>
    </message>
    <message>
        <source>cannot open the displays %1 and %2</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the X display, %2 the Wayland display, each in quotes.</extracomment>
        <translation>impossible d&apos;ouvrir les affichages %1 et %2</translation>
    </message>
    <message>
        <source>cannot start the platform %1</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin asked for, in quotes, as &apos;eglfs&apos;.</extracomment>
        <translation>impossible de démarrer la plateforme %1</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY or WAYLAND_DISPLAY)</source>
        <extracomment>After &quot;tavrin: &quot;; DISPLAY and WAYLAND_DISPLAY are the environment variables&apos; names.</extracomment>
        <translation>aucun affichage n&apos;est défini (DISPLAY ou WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1. Tavrin needs a desktop, or a virtual display you start yourself, as in xvfb-run -a tavrin</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is why no window can show, as &quot;cannot open the display &apos;:0&apos;&quot;. The command stays.</extracomment>
        <translation>%1. Tavrin a besoin d&apos;un bureau, ou d&apos;un affichage virtuel que vous lancez vous-même, comme avec xvfb-run -a tavrin</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; finds no screen</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as linuxfb.</extracomment>
        <translation>la plateforme &apos;%1&apos; ne trouve aucun écran</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; cannot show windows</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as vkkhrdisplay.</extracomment>
        <translation>la plateforme &apos;%1&apos; ne peut pas afficher de fenêtres</translation>
    </message>
    <message>
        <source>no screen of the X server offers the visual %1 (0x%2) asked for by -visual</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the visual&apos;s id in decimal and hexadecimal, -visual the option.</extracomment>
        <translation>aucun écran du serveur X n&apos;offre le visuel %1 (0x%2) demandé par -visual</translation>
    </message>
    <message>
        <source>ignoring the scale factor %1 in %2, not a number from %3 to %4</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.</extracomment>
        <translation>facteur d&apos;échelle %1 de %2 ignoré, ce n&apos;est pas un nombre de %3 à %4</translation>
    </message>
    <message>
        <source>ignoring the scale factors %1 in QT_SCALE_FACTOR and %2 in QT_SCREEN_SCALE_FACTORS, which scale by %3 together, not a number from %4 to %5</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the values, in quotes, %3 the scale they make together, %4 and %5 the limits. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are the environment variables&apos; names.</extracomment>
        <translation>facteurs d&apos;échelle %1 de QT_SCALE_FACTOR et %2 de QT_SCREEN_SCALE_FACTORS ignorés, qui donnent ensemble une échelle de %3, pas un nombre de %4 à %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>Quotes around a value the user gave (an argument, a display&apos;s name), as the language quotes: »%1« in German.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>Tavrin could not open a web browser. The page is at %1</source>
        <extracomment>A message; Tavrin is the program&apos;s name. The page&apos;s address stands for %1, at the end or wherever the sentence needs it.</extracomment>
        <translation>Tavrin n&apos;a pas pu ouvrir de navigateur web. La page se trouve à l&apos;adresse %1</translation>
    </message>
</context>
</TS>
