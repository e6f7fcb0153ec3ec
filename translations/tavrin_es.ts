<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Tavrin Version %1</source>
        <extracomment>Keep short: the label is 209 px wide. Tavrin is the program&apos;s name, %1 its version, as &quot;1.0&quot;.</extracomment>
        <translation>Tavrin versión %1</translation>
    </message>
    <message>
        <source>About Tavrin</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Acerca de</translation>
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
        <translation>Ganarías</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 2 of 4: %1 is the experience points gained.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>exp points in</source>
        <extracomment>Label 3 of 4.</extracomment>
        <translation>puntos de Exp.</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours as the player typed them, which choose the plural form.</extracomment>
        <translation>
            <numerusform>en %1 hora.</numerusform>
            <numerusform>en %1 horas.</numerusform>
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
        <translation>Llegarías al</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>Label 2 of 4.</extracomment>
        <translation>nivel</translation>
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
            <numerusform>en %1 hora.</numerusform>
            <numerusform>en %1 horas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and Ruby/Sapphire.</source>
        <translation>Una calculadora para los trucos de experiencia de Game Boy Advance en Pokémon Rojo Fuego/Verde Hoja y Rubí/Zafiro.</translation>
    </message>
    <message>
        <source>Print the usage, a description and the options, then exit.</source>
        <extracomment>The --help option&apos;s text.</extracomment>
        <translation>Muestra el uso, una descripción y las opciones, y sale.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version, then exit.</source>
        <extracomment>The --version option&apos;s text.</extracomment>
        <translation>Muestra el nombre y la versión del programa, y sale.</translation>
    </message>
    <message>
        <source>Use the language CODE, such as de, not the desktop&apos;s.</source>
        <extracomment>The --language option&apos;s text.</extracomment>
        <translation>Usa el idioma CÓDIGO, como de, y no el del escritorio.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The name of the --language option&apos;s value, as in &quot;--language CODE&quot;; capitals, one word.</extracomment>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is the option as given, in quotes.</extracomment>
        <translation>Opción %1 desconocida.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is what was given, in quotes.</extracomment>
        <translation>Argumento %1 inesperado.</translation>
    </message>
    <message>
        <source>Unknown language %1. The languages are %2.</source>
        <extracomment>%1 is the code given to --language, in quotes, %2 the codes Tavrin speaks, as &quot;en, de, fr&quot;.</extracomment>
        <translation>Idioma %1 desconocido. Los idiomas disponibles son %2.</translation>
    </message>
    <message>
        <source>Try &apos;tavrin --help&apos; for more information.</source>
        <extracomment>After a command-line error; &apos;tavrin --help&apos; is the command to type and stays as it is.</extracomment>
        <translation>Prueba «tavrin --help» para más información.</translation>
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
        <translation>%1 tarda</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>Label 2 of 5: %1 is the egg steps.</extracomment>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>to hatch, so</source>
        <extracomment>Label 3 of 5.</extracomment>
        <translation>en eclosionar,</translation>
    </message>
    <message>
        <source>it would take</source>
        <extracomment>Label 4 of 5.</extracomment>
        <translation>así que serían</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 5 of 5: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1 hora.</numerusform>
            <numerusform>%1 horas.</numerusform>
        </translation>
    </message>
    <message>
        <source>takes</source>
        <extracomment>Label 1 of 5, before a species is chosen.</extracomment>
        <translation>tarda</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>Label 2 of 5, before a species is chosen.</extracomment>
        <translation>pasos</translation>
    </message>
    <message>
        <source>hours.</source>
        <extracomment>Label 5 of 5, before a species is chosen.</extracomment>
        <translation>horas.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Tavrin is a program that&apos;s designed to help you calculate the amount of experience points, levels you would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or Daycare tricks in FR/LG and R/S, respectively.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Tavrin es un programa que te ayuda a calcular los puntos de experiencia o los niveles que ganarías, el tiempo que tarda en eclosionar un huevo o el que tardas en subir de nivel con el truco del Gimnasio de Ciudad Verde en RF/VH o con el de la Guardería en R/Z.</translation>
    </message>
    <message>
        <source>The formulas for calculating experience points and the such differ in FireRed/LeafGreen and Ruby/Sapphire so you must specify which version you are using.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Las fórmulas para calcular los puntos de experiencia y demás no son iguales en Rojo Fuego/Verde Hoja y en Rubí/Zafiro, así que debes indicar a qué versión juegas.</translation>
    </message>
    <message>
        <source>You can choose to calculate by hours which is very simple. You input the amount of hours that you would like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. (Figures are approximate).</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Puedes calcular por horas, que es muy sencillo. Introduce las horas que quieres dejar la GBA encendida con el truco y te dirá cuántos puntos de experiencia ganarás. (Las cifras son aproximadas.)</translation>
    </message>
    <message>
        <source>Alternatively, you can calculate by level. You input your current exp points (right as you put the Pokemon in daycare) and the desired level you&apos;d like to be. Then select the Exp Category that your Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired goal.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>También puedes calcular por nivel. Introduce tus puntos de experiencia actuales (justo al dejar al Pokémon en la Guardería) y el nivel que quieres alcanzar. Luego elige el grupo de experiencia de tu Pokémon y calculará cuánto tiempo, aproximadamente, tardarás en lograrlo.</translation>
    </message>
    <message>
        <source>This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in your party for it to hatch!)</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Es muy, muy sencillo. Elige en la lista el Pokémon del huevo que quieres hacer eclosionar y te dirá cuánto tiempo, aproximadamente, tendrás que hacer el truco hasta que eclosione. (¡Recuerda que el huevo debe estar en tu equipo para que eclosione!)</translation>
    </message>
    <message>
        <source>This link takes you to a page on my web site where you can submit your Bug Reports or General suggestions. I check these on a daily basis so if there&apos;s a problem or suggestion about the program - I&apos;ll know within 24 hours of the Bug Report.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Este enlace te lleva a una página de mi sitio web donde puedes enviar informes de errores o sugerencias generales. Los reviso a diario, así que si hay algún problema o sugerencia sobre el programa, lo sabré en menos de 24 horas.</translation>
    </message>
    <message>
        <source>Tavrin Help Menu</source>
        <extracomment>The heading over the topics; Tavrin is the program&apos;s name. Keep short: the label is 185 px wide.</extracomment>
        <translation>Menú de ayuda de Tavrin</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Switching Versions</source>
        <extracomment>A topic: choosing the game version. Keep short: the label is 113 px wide.</extracomment>
        <translation>Cambiar de versión</translation>
    </message>
    <message>
        <source>Calculate By Hours</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Calcular por horas</translation>
    </message>
    <message>
        <source>Calculate By Level</source>
        <extracomment>A topic; keep short: the label is 105 px wide.</extracomment>
        <translation>Calcular por nivel</translation>
    </message>
    <message>
        <source>Calculate Hatching</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>Calcular eclosión</translation>
    </message>
    <message>
        <source>Bug Reports</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Tavrin Instructions</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Instrucciones de Tavrin</translation>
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
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Works out the hours to the desired level in the %1 EXP group</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Calcula las horas hasta el nivel deseado en el grupo de %1 Exp.</translation>
    </message>
    <message>
        <source>Species of this experience group; choosing one selects the group</source>
        <extracomment>For screen readers.</extracomment>
        <translation>Especies de este grupo de experiencia; al elegir una se selecciona el grupo</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>An experience group&apos;s option, named by its experience points at level 100, as &quot;600,000&quot;; 73 px wide.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Experience group of the Pokemon that need %1 EXP for level 100</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>Grupo de experiencia de los Pokémon que necesitan %1 Exp. para el nivel 100</translation>
    </message>
    <message>
        <source>Choose Program Option</source>
        <extracomment>The frame is 129 px wide.</extracomment>
        <translation>Elige una opción</translation>
    </message>
    <message>
        <source>Calculate by hours</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcular por horas</translation>
    </message>
    <message>
        <source>Calculate by level</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcular por nivel</translation>
    </message>
    <message>
        <source>Calculate hatching</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>Calcular eclosión</translation>
    </message>
    <message>
        <source>Input Hours:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Número de horas:</translation>
    </message>
    <message>
        <source>Hours the console runs the trick</source>
        <translation>Horas que la consola está encendida con el truco</translation>
    </message>
    <message>
        <source>Input Current Exp:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Exp. actual:</translation>
    </message>
    <message>
        <source>Experience points the Pokemon has now</source>
        <translation>Puntos de experiencia que tiene ahora el Pokémon</translation>
    </message>
    <message>
        <source>Input Desired level:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>Nivel deseado:</translation>
    </message>
    <message>
        <source>Level the Pokemon should reach</source>
        <translation>Nivel que debe alcanzar el Pokémon</translation>
    </message>
    <message>
        <source>Works out the experience points gained in the hours typed</source>
        <translation>Calcula los puntos de experiencia obtenidos en las horas introducidas</translation>
    </message>
    <message>
        <source>Select an Exp Category</source>
        <extracomment>Keep short: the label is 119 px wide.</extracomment>
        <translation>Elige un grupo de Exp.</translation>
    </message>
    <message>
        <source>Egg to Hatch</source>
        <extracomment>The heading is 217 px wide.</extracomment>
        <translation>Huevo por eclosionar</translation>
    </message>
    <message>
        <source>Choosing a species works out the hours its egg takes to hatch</source>
        <translation>Al elegir una especie se calculan las horas que tarda en eclosionar su huevo</translation>
    </message>
    <message>
        <source>FR/LG Mode</source>
        <extracomment>The game version whose rates are used, in a large font; keep short: the label is 217 px wide.</extracomment>
        <translation>Modo RF/VH</translation>
    </message>
    <message>
        <source>Game version whose rates the calculations use</source>
        <translation>Versión del juego cuyos valores usan los cálculos</translation>
    </message>
    <message>
        <source>Exp Category</source>
        <extracomment>The frame is 185 px wide.</extracomment>
        <translation>Grupo de experiencia</translation>
    </message>
    <message>
        <source>Species whose egg hatches</source>
        <translation>Especie cuyo huevo eclosiona</translation>
    </message>
    <message>
        <source>Egg steps to hatch</source>
        <translation>Pasos para que eclosione el huevo</translation>
    </message>
    <message>
        <source>Hours of the trick to hatch the egg</source>
        <translation>Horas de truco hasta que eclosione el huevo</translation>
    </message>
    <message>
        <source>Experience points gained</source>
        <translation>Puntos de experiencia obtenidos</translation>
    </message>
    <message>
        <source>Hours the trick runs</source>
        <translation>Horas que dura el truco</translation>
    </message>
    <message>
        <source>Level reached</source>
        <translation>Nivel alcanzado</translation>
    </message>
    <message>
        <source>Hours of the trick to reach that level</source>
        <translation>Horas de truco hasta alcanzar ese nivel</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Abre la página web del autor en el navegador</translation>
    </message>
    <message>
        <source>Tavrin logo</source>
        <translation>Logotipo de Tavrin</translation>
    </message>
    <message>
        <source>Tavrin  Version %1</source>
        <extracomment>The footer, 137 px wide; %1 is the version, as &quot;1.0&quot;. Two blanks follow the program&apos;s name.</extracomment>
        <translation>Tavrin  versión %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+F, unique in the menu bar.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>FR / &amp;LG</source>
        <extracomment>The FireRed/LeafGreen games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>RF / &amp;VH</translation>
    </message>
    <message>
        <source>&amp;R / S</source>
        <extracomment>The Ruby/Sapphire games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;R / Z</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+H, unique in the menu bar.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Bug Report</source>
        <extracomment>Opens the page for bug reports in the web browser. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>Informar de un &amp;error</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <extracomment>Opens the About window; Tavrin is the program&apos;s name. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>&amp;Acerca de Tavrin</translation>
    </message>
    <message>
        <source>R/S Mode</source>
        <translation>Modo R/Z</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have not inputted a number of hours.</source>
        <comment>Calculate by hours, when the hours typed are not a number.</comment>
        <translation>No has introducido un número de horas.</translation>
    </message>
    <message>
        <source>You have inputted too many hours.</source>
        <comment>Calculate by hours, when the hours typed are more than 402.</comment>
        <translation>Has introducido demasiadas horas.</translation>
    </message>
    <message>
        <source>You have inputted too few hours.</source>
        <comment>Calculate by hours, when the hours typed are so far below zero that nothing can be worked out.</comment>
        <translation>Has introducido muy pocas horas.</translation>
    </message>
    <message>
        <source>Your desired level is not a number.</source>
        <comment>Calculate by level, when the desired level typed is not a number.</comment>
        <translation>El nivel deseado no es un número.</translation>
    </message>
    <message>
        <source>Your desired level is too high.</source>
        <comment>Calculate by level, when the desired level typed is above 100.</comment>
        <translation>El nivel deseado es demasiado alto.</translation>
    </message>
    <message>
        <source>Your experience points are not a number.</source>
        <comment>Calculate by level, when the current experience points typed are not a number.</comment>
        <translation>Los puntos de experiencia no son un número.</translation>
    </message>
    <message>
        <source>Your experience points are too low.</source>
        <comment>Calculate by level, when the current experience points typed are 0 or less.</comment>
        <translation>Los puntos de experiencia son demasiado bajos.</translation>
    </message>
    <message>
        <source>Your desired level is too low.</source>
        <comment>Calculate by level, when the desired level typed is 1 or less.</comment>
        <translation>El nivel deseado es demasiado bajo.</translation>
    </message>
    <message>
        <source>Your experience points are out of range.</source>
        <comment>Calculate by level, when the experience points still missing are too far out of range to work out the hours.</comment>
        <translation>Los puntos de experiencia están fuera de rango.</translation>
    </message>
    <message>
        <source>You have inputted too many exp points.</source>
        <comment>Calculate by level, when the current experience points typed are more than the desired level needs.</comment>
        <translation>Has introducido demasiados puntos de experiencia.</translation>
    </message>
    <message>
        <source>The egg steps are not a number.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are not a number.</comment>
        <translation>Los pasos del huevo no son un número.</translation>
    </message>
    <message>
        <source>The egg steps are out of range.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are too many to work out the hours.</comment>
        <translation>Los pasos del huevo están fuera de rango.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SpeciesFinder</name>
    <message>
        <source>not in the list</source>
        <extracomment>Beside a species found that the hatch list does not hold.</extracomment>
        <translation>no está en la lista</translation>
    </message>
    <message>
        <source>not in the lists</source>
        <translation>no está en las listas</translation>
    </message>
    <message>
        <source>No species matches</source>
        <extracomment>Said at the right end of the find field, beside what was typed, when no name matches it.</extracomment>
        <translation>Ninguna especie coincide</translation>
    </message>
    <message>
        <source>Find a species</source>
        <extracomment>The find field&apos;s name and its grey hint while empty, in a field about 150 px wide.</extracomment>
        <translation>Buscar una especie</translation>
    </message>
    <message>
        <source>Species found</source>
        <extracomment>For screen readers: the list of species whose names match what was typed.</extracomment>
        <translation>Especies encontradas</translation>
    </message>
    <message>
        <source>Cannot be picked here</source>
        <extracomment>For screen readers: a match the finder shows that no list of this calculator holds.</extracomment>
        <translation>No se puede elegir aquí</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>After &quot;tavrin: &quot;, then the sentence that Tavrin needs a desktop; %1 is the display, in quotes.</extracomment>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>cannot open the displays %1 and %2</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the X display, %2 the Wayland display, each in quotes.</extracomment>
        <translation>no se pueden abrir las pantallas %1 y %2</translation>
    </message>
    <message>
        <source>cannot start the platform %1</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin asked for, in quotes, as &apos;eglfs&apos;.</extracomment>
        <translation>no se puede iniciar la plataforma %1</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY or WAYLAND_DISPLAY)</source>
        <extracomment>After &quot;tavrin: &quot;; DISPLAY and WAYLAND_DISPLAY are the environment variables&apos; names.</extracomment>
        <translation>no hay ninguna pantalla definida (DISPLAY o WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1. Tavrin needs a desktop, or a virtual display you start yourself, as in xvfb-run -a tavrin</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is why no window can show, as &quot;cannot open the display &apos;:0&apos;&quot;. The command stays.</extracomment>
        <translation>%1. Tavrin necesita un escritorio, o una pantalla virtual que inicies tú, como con xvfb-run -a tavrin</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; finds no screen</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as linuxfb.</extracomment>
        <translation>la plataforma &apos;%1&apos; no encuentra ninguna pantalla</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; cannot show windows</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as vkkhrdisplay.</extracomment>
        <translation>la plataforma &apos;%1&apos; no puede mostrar ventanas</translation>
    </message>
    <message>
        <source>no screen of the X server offers the visual %1 (0x%2) asked for by -visual</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the visual&apos;s id in decimal and hexadecimal, -visual the option.</extracomment>
        <translation>ninguna pantalla del servidor X ofrece el visual %1 (0x%2) pedido con -visual</translation>
    </message>
    <message>
        <source>ignoring the scale factor %1 in %2, not a number from %3 to %4</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.</extracomment>
        <translation>se ignora el factor de escala %1 de %2, no es un número entre %3 y %4</translation>
    </message>
    <message>
        <source>ignoring the scale factors %1 in QT_SCALE_FACTOR and %2 in QT_SCREEN_SCALE_FACTORS, which scale by %3 together, not a number from %4 to %5</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the values, in quotes, %3 the scale they make together, %4 and %5 the limits. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are the environment variables&apos; names.</extracomment>
        <translation>se ignoran los factores de escala %1 de QT_SCALE_FACTOR y %2 de QT_SCREEN_SCALE_FACTORS, que juntos escalan por %3, no un número entre %4 y %5</translation>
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
        <translation>Tavrin no ha podido abrir un navegador web. La página está en %1</translation>
    </message>
</context>
</TS>
