<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Tavrin Version %1</source>
        <extracomment>Keep short: the label is 209 px wide. Tavrin is the program&apos;s name, %1 its version, as &quot;1.0&quot;.</extracomment>
        <translation>Tavrin versione %1</translation>
    </message>
    <message>
        <source>About Tavrin</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Informazioni</translation>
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
        <translation>Otterresti</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 2 of 4: %1 is the experience points gained.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>exp points in</source>
        <extracomment>Label 3 of 4.</extracomment>
        <translation>punti Esp. in</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours as the player typed them, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 ora.</numerusform>
            <numerusform>%1 ore.</numerusform>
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
        <translation>Arriveresti al</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>Label 2 of 4.</extracomment>
        <translation>livello</translation>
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
            <numerusform>in %1 ora.</numerusform>
            <numerusform>in %1 ore.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and Ruby/Sapphire.</source>
        <translation>Una calcolatrice per i trucchi esperienza di Pokémon Rosso Fuoco/Verde Foglia e Rubino/Zaffiro per Game Boy Advance.</translation>
    </message>
    <message>
        <source>Print the usage, a description and the options, then exit.</source>
        <extracomment>The --help option&apos;s text.</extracomment>
        <translation>Mostra l&apos;utilizzo, una descrizione e le opzioni, poi esce.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version, then exit.</source>
        <extracomment>The --version option&apos;s text.</extracomment>
        <translation>Mostra il nome e la versione del programma, poi esce.</translation>
    </message>
    <message>
        <source>Use the language CODE, such as de, not the desktop&apos;s.</source>
        <extracomment>The --language option&apos;s text.</extracomment>
        <translation>Usa la lingua CODICE, ad esempio de, anziché quella del desktop.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The name of the --language option&apos;s value, as in &quot;--language CODE&quot;; capitals, one word.</extracomment>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is the option as given, in quotes.</extracomment>
        <translation>Opzione sconosciuta %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is what was given, in quotes.</extracomment>
        <translation>Argomento inatteso %1.</translation>
    </message>
    <message>
        <source>Unknown language %1. The languages are %2.</source>
        <extracomment>%1 is the code given to --language, in quotes, %2 the codes Tavrin speaks, as &quot;en, de, fr&quot;.</extracomment>
        <translation>Lingua sconosciuta %1. Le lingue disponibili sono %2.</translation>
    </message>
    <message>
        <source>Try &apos;tavrin --help&apos; for more information.</source>
        <extracomment>After a command-line error; &apos;tavrin --help&apos; is the command to type and stays as it is.</extracomment>
        <translation>Usa «tavrin --help» per maggiori informazioni.</translation>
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
        <translation>%1 richiede</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>Label 2 of 5: %1 is the egg steps.</extracomment>
        <translation>%1 passi</translation>
    </message>
    <message>
        <source>to hatch, so</source>
        <extracomment>Label 3 of 5.</extracomment>
        <translation>per la schiusa,</translation>
    </message>
    <message>
        <source>it would take</source>
        <extracomment>Label 4 of 5.</extracomment>
        <translation>quindi servono</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 5 of 5: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 ora.</numerusform>
            <numerusform>%1 ore.</numerusform>
        </translation>
    </message>
    <message>
        <source>takes</source>
        <extracomment>Label 1 of 5, before a species is chosen.</extracomment>
        <translation>richiede</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>Label 2 of 5, before a species is chosen.</extracomment>
        <translation>passi</translation>
    </message>
    <message>
        <source>hours.</source>
        <extracomment>Label 5 of 5, before a species is chosen.</extracomment>
        <translation>ore.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Tavrin is a program that&apos;s designed to help you calculate the amount of experience points, levels you would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or Daycare tricks in FR/LG and R/S, respectively.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Tavrin è un programma pensato per aiutarti a calcolare i punti esperienza e i livelli che otterresti, il tempo necessario per far schiudere un uovo o quello per salire di livello con il trucco della Palestra di Smeraldopoli in RF/VF o con quello della Pensione in R/Z.</translation>
    </message>
    <message>
        <source>The formulas for calculating experience points and the such differ in FireRed/LeafGreen and Ruby/Sapphire so you must specify which version you are using.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Le formule per calcolare i punti esperienza e simili sono diverse in Rosso Fuoco/Verde Foglia e in Rubino/Zaffiro, quindi devi indicare quale versione stai usando.</translation>
    </message>
    <message>
        <source>You can choose to calculate by hours which is very simple. You input the amount of hours that you would like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. (Figures are approximate).</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Puoi scegliere di calcolare per ore, il che è molto semplice. Inserisci per quante ore vuoi lasciare acceso il GBA con il trucco in corso e il programma ti dirà quanti punti esperienza otterrai. (I valori sono approssimativi.)</translation>
    </message>
    <message>
        <source>Alternatively, you can calculate by level. You input your current exp points (right as you put the Pokemon in daycare) and the desired level you&apos;d like to be. Then select the Exp Category that your Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired goal.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>In alternativa, puoi calcolare per livello. Inserisci i punti esperienza attuali (proprio quando lasci il Pokémon alla Pensione) e il livello che vuoi raggiungere. Poi scegli la categoria di esperienza a cui appartiene il tuo Pokémon e il programma calcolerà quanto tempo serve, all&apos;incirca, per raggiungere l&apos;obiettivo.</translation>
    </message>
    <message>
        <source>This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in your party for it to hatch!)</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>È davvero semplicissimo. Scegli dall&apos;elenco il Pokémon del tuo uovo e il programma ti dirà all&apos;incirca per quanto tempo dovrai eseguire il trucco prima che l&apos;uovo si schiuda. (Ricorda: l&apos;uovo si schiude solo se è nella tua squadra!)</translation>
    </message>
    <message>
        <source>This link takes you to a page on my web site where you can submit your Bug Reports or General suggestions. I check these on a daily basis so if there&apos;s a problem or suggestion about the program - I&apos;ll know within 24 hours of the Bug Report.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Questo collegamento ti porta a una pagina del mio sito web dove puoi inviare segnalazioni di bug o suggerimenti generali. Le controllo ogni giorno, quindi se c&apos;è un problema o un suggerimento sul programma, lo saprò entro 24 ore dalla segnalazione.</translation>
    </message>
    <message>
        <source>Tavrin Help Menu</source>
        <extracomment>The heading over the topics; Tavrin is the program&apos;s name. Keep short: the label is 185 px wide.</extracomment>
        <translation>Guida di Tavrin</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Switching Versions</source>
        <extracomment>A topic: choosing the game version. Keep short: the label is 113 px wide.</extracomment>
        <translation>Cambio versione</translation>
    </message>
    <message>
        <source>Calculate By Hours</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Calcola per ore</translation>
    </message>
    <message>
        <source>Calculate By Level</source>
        <extracomment>A topic; keep short: the label is 105 px wide.</extracomment>
        <translation>Calcola per livello</translation>
    </message>
    <message>
        <source>Calculate Hatching</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Calcola la schiusa</translation>
    </message>
    <message>
        <source>Bug Reports</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Segnala bug</translation>
    </message>
    <message>
        <source>Tavrin Instructions</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Istruzioni di Tavrin</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 EXP</source>
        <extracomment>A heading over a species list, 105 px wide: an experience group by its experience points at level 100.</extracomment>
        <translation>%1 Esp.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button is 113 px wide.</extracomment>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Works out the hours to the desired level in the %1 EXP group</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Calcola le ore fino al livello desiderato nella categoria di esperienza da %1 Esp.</translation>
    </message>
    <message>
        <source>Species of this experience group; choosing one selects the group</source>
        <extracomment>For screen readers.</extracomment>
        <translation>Specie di questa categoria di esperienza; sceglierne una seleziona la categoria</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>An experience group&apos;s option, named by its experience points at level 100, as &quot;600,000&quot;; 73 px wide.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Experience group of the Pokemon that need %1 EXP for level 100</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Categoria di esperienza dei Pokémon a cui servono %1 punti esperienza per il livello 100</translation>
    </message>
    <message>
        <source>Choose Program Option</source>
        <extracomment>The frame is 129 px wide.</extracomment>
        <translation>Scegli un&apos;opzione</translation>
    </message>
    <message>
        <source>Calculate by hours</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcola per ore</translation>
    </message>
    <message>
        <source>Calculate by level</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcola per livello</translation>
    </message>
    <message>
        <source>Calculate hatching</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcola la schiusa</translation>
    </message>
    <message>
        <source>Input Hours:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Numero di ore:</translation>
    </message>
    <message>
        <source>Hours the console runs the trick</source>
        <translation>Ore in cui la console esegue il trucco</translation>
    </message>
    <message>
        <source>Input Current Exp:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Punti Esp. attuali:</translation>
    </message>
    <message>
        <source>Experience points the Pokemon has now</source>
        <translation>Punti esperienza che il Pokémon ha ora</translation>
    </message>
    <message>
        <source>Input Desired level:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Livello desiderato:</translation>
    </message>
    <message>
        <source>Level the Pokemon should reach</source>
        <translation>Livello che il Pokémon deve raggiungere</translation>
    </message>
    <message>
        <source>Works out the experience points gained in the hours typed</source>
        <translation>Calcola i punti esperienza ottenuti nelle ore inserite</translation>
    </message>
    <message>
        <source>Select an Exp Category</source>
        <extracomment>Keep short: the label is 119 px wide.</extracomment>
        <translation>Scegli la categoria Esp.</translation>
    </message>
    <message>
        <source>Egg to Hatch</source>
        <extracomment>The heading is 217 px wide.</extracomment>
        <translation>Uovo da schiudere</translation>
    </message>
    <message>
        <source>Choosing a species works out the hours its egg takes to hatch</source>
        <translation>Scegliere una specie calcola le ore che servono per la schiusa del suo uovo</translation>
    </message>
    <message>
        <source>FR/LG Mode</source>
        <extracomment>The game version whose rates are used, in a large font; keep short: the label is 217 px wide.</extracomment>
        <translation>Modalità RF/VF</translation>
    </message>
    <message>
        <source>Game version whose rates the calculations use</source>
        <translation>Versione del gioco di cui i calcoli usano i valori</translation>
    </message>
    <message>
        <source>Exp Category</source>
        <extracomment>The frame is 185 px wide.</extracomment>
        <translation>Categoria Esp.</translation>
    </message>
    <message>
        <source>Species whose egg hatches</source>
        <translation>Specie dell&apos;uovo da schiudere</translation>
    </message>
    <message>
        <source>Egg steps to hatch</source>
        <translation>Passi per la schiusa dell&apos;uovo</translation>
    </message>
    <message>
        <source>Hours of the trick to hatch the egg</source>
        <translation>Ore di trucco per la schiusa dell&apos;uovo</translation>
    </message>
    <message>
        <source>Experience points gained</source>
        <translation>Punti esperienza ottenuti</translation>
    </message>
    <message>
        <source>Hours the trick runs</source>
        <translation>Ore di esecuzione del trucco</translation>
    </message>
    <message>
        <source>Level reached</source>
        <translation>Livello raggiunto</translation>
    </message>
    <message>
        <source>Hours of the trick to reach that level</source>
        <translation>Ore di trucco per raggiungere quel livello</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Apre il sito dell&apos;autore nel browser web</translation>
    </message>
    <message>
        <source>Tavrin logo</source>
        <translation>Logo di Tavrin</translation>
    </message>
    <message>
        <source>Tavrin  Version %1</source>
        <extracomment>The footer, 137 px wide; %1 is the version, as &quot;1.0&quot;. Two blanks follow the program&apos;s name.</extracomment>
        <translation>Tavrin  versione %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+F, unique in the menu bar.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>FR / &amp;LG</source>
        <extracomment>The FireRed/LeafGreen games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>RF / &amp;VF</translation>
    </message>
    <message>
        <source>&amp;R / S</source>
        <extracomment>The Ruby/Sapphire games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;R / Z</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+H, unique in the menu bar.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;Bug Report</source>
        <extracomment>Opens the page for bug reports in the web browser. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Segnala un bug</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <extracomment>Opens the About window; Tavrin is the program&apos;s name. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>I&amp;nformazioni su Tavrin</translation>
    </message>
    <message>
        <source>R/S Mode</source>
        <translation>Modalità R/Z</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have not inputted a number of hours.</source>
        <comment>Calculate by hours, when the hours typed are not a number.</comment>
        <translation>Non hai inserito un numero di ore.</translation>
    </message>
    <message>
        <source>You have inputted too many hours.</source>
        <comment>Calculate by hours, when the hours typed are more than 402.</comment>
        <translation>Hai inserito troppe ore.</translation>
    </message>
    <message>
        <source>You have inputted too few hours.</source>
        <comment>Calculate by hours, when the hours typed are so far below zero that nothing can be worked out.</comment>
        <translation>Hai inserito troppo poche ore.</translation>
    </message>
    <message>
        <source>Your desired level is not a number.</source>
        <comment>Calculate by level, when the desired level typed is not a number.</comment>
        <translation>Il livello desiderato non è un numero.</translation>
    </message>
    <message>
        <source>Your desired level is too high.</source>
        <comment>Calculate by level, when the desired level typed is above 100.</comment>
        <translation>Il livello desiderato è troppo alto.</translation>
    </message>
    <message>
        <source>Your experience points are not a number.</source>
        <comment>Calculate by level, when the current experience points typed are not a number.</comment>
        <translation>I punti esperienza non sono un numero.</translation>
    </message>
    <message>
        <source>Your experience points are too low.</source>
        <comment>Calculate by level, when the current experience points typed are 0 or less.</comment>
        <translation>I punti esperienza sono troppo bassi.</translation>
    </message>
    <message>
        <source>Your desired level is too low.</source>
        <comment>Calculate by level, when the desired level typed is 1 or less.</comment>
        <translation>Il livello desiderato è troppo basso.</translation>
    </message>
    <message>
        <source>Your experience points are out of range.</source>
        <comment>Calculate by level, when the experience points still missing are too far out of range to work out the hours.</comment>
        <translation>I punti esperienza sono fuori dai limiti.</translation>
    </message>
    <message>
        <source>You have inputted too many exp points.</source>
        <comment>Calculate by level, when the current experience points typed are more than the desired level needs.</comment>
        <translation>Hai inserito troppi punti esperienza.</translation>
    </message>
    <message>
        <source>The egg steps are not a number.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are not a number.</comment>
        <translation>I passi dell&apos;uovo non sono un numero.</translation>
    </message>
    <message>
        <source>The egg steps are out of range.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are too many to work out the hours.</comment>
        <translation>I passi dell&apos;uovo sono fuori dai limiti.</translation>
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
        <translation>non in elenco</translation>
    </message>
    <message>
        <source>not in the lists</source>
        <translation>non negli elenchi</translation>
    </message>
    <message>
        <source>No species matches</source>
        <extracomment>Said at the right end of the find field, beside what was typed, when no name matches it.</extracomment>
        <translation>Nessuna specie trovata</translation>
    </message>
    <message>
        <source>Find a species</source>
        <extracomment>The find field&apos;s name and its grey hint while empty, in a field about 150 px wide.</extracomment>
        <translation>Cerca una specie</translation>
    </message>
    <message>
        <source>Species found</source>
        <extracomment>For screen readers: the list of species whose names match what was typed.</extracomment>
        <translation>Specie trovate</translation>
    </message>
    <message>
        <source>Cannot be picked here</source>
        <extracomment>For screen readers: a match the finder shows that no list of this calculator holds.</extracomment>
        <translation>Non selezionabile qui</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>After &quot;tavrin: &quot;, then the sentence that Tavrin needs a desktop; %1 is the display, in quotes.</extracomment>
        <translation>impossibile aprire il display %1</translation>
    </message>
    <message>
        <source>cannot open the displays %1 and %2</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the X display, %2 the Wayland display, each in quotes.</extracomment>
        <translation>impossibile aprire i display %1 e %2</translation>
    </message>
    <message>
        <source>cannot start the platform %1</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin asked for, in quotes, as &apos;eglfs&apos;.</extracomment>
        <translation>impossibile avviare la piattaforma %1</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY or WAYLAND_DISPLAY)</source>
        <extracomment>After &quot;tavrin: &quot;; DISPLAY and WAYLAND_DISPLAY are the environment variables&apos; names.</extracomment>
        <translation>nessun display impostato (DISPLAY o WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1. Tavrin needs a desktop, or a virtual display you start yourself, as in xvfb-run -a tavrin</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is why no window can show, as &quot;cannot open the display &apos;:0&apos;&quot;. The command stays.</extracomment>
        <translation>%1. Tavrin ha bisogno di un desktop, o di un display virtuale che avvii tu, come con xvfb-run -a tavrin</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; finds no screen</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as linuxfb.</extracomment>
        <translation>la piattaforma &apos;%1&apos; non trova alcuno schermo</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; cannot show windows</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as vkkhrdisplay.</extracomment>
        <translation>la piattaforma &apos;%1&apos; non può mostrare finestre</translation>
    </message>
    <message>
        <source>no screen of the X server offers the visual %1 (0x%2) asked for by -visual</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the visual&apos;s id in decimal and hexadecimal, -visual the option.</extracomment>
        <translation>nessuno schermo del server X offre il visual %1 (0x%2) richiesto con -visual</translation>
    </message>
    <message>
        <source>ignoring the scale factor %1 in %2, not a number from %3 to %4</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.</extracomment>
        <translation>fattore di scala %1 in %2 ignorato, non è un numero da %3 a %4</translation>
    </message>
    <message>
        <source>ignoring the scale factors %1 in QT_SCALE_FACTOR and %2 in QT_SCREEN_SCALE_FACTORS, which scale by %3 together, not a number from %4 to %5</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the values, in quotes, %3 the scale they make together, %4 and %5 the limits. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are the environment variables&apos; names.</extracomment>
        <translation>fattori di scala %1 in QT_SCALE_FACTOR e %2 in QT_SCREEN_SCALE_FACTORS ignorati, insieme scalano di %3, non un numero da %4 a %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>Quotes around a value the user gave (an argument, a display&apos;s name), as the language quotes: »%1« in German.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>Tavrin could not open a web browser. The page is at %1</source>
        <extracomment>A message; Tavrin is the program&apos;s name. The page&apos;s address stands for %1, at the end or wherever the sentence needs it.</extracomment>
        <translation>Tavrin non è riuscito ad aprire un browser web. La pagina si trova all&apos;indirizzo %1</translation>
    </message>
</context>
</TS>
