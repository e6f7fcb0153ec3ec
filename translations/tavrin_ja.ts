<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Tavrin Version %1</source>
        <extracomment>Keep short: the label is 209 px wide. Tavrin is the program&apos;s name, %1 its version, as &quot;1.0&quot;.</extracomment>
        <translation>Tavrin バージョン %1</translation>
    </message>
    <message>
        <source>About Tavrin</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Tavrinについて</translation>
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
        <translation>けいけんちを</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 2 of 4: %1 is the experience points gained.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>exp points in</source>
        <extracomment>Label 3 of 4.</extracomment>
        <translation>もらえます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours as the player typed them, which choose the plural form.</extracomment>
        <translation>
            <numerusform>（%1時間）</numerusform>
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
        <translation>目標の</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>Label 2 of 4.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Label 3 of 4: %1 is the desired level as the player typed it.</extracomment>
        <translation>%1まで</translation>
    </message>
    <message numerus="yes">
        <source>in %1 hours.</source>
        <extracomment>Label 4 of 4: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1時間。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and Ruby/Sapphire.</source>
        <translation>ゲームボーイアドバンスの『ポケットモンスター ファイアレッド・リーフグリーン』『ルビー・サファイア』で使える、けいけんち稼ぎの裏ワザのための計算機です。</translation>
    </message>
    <message>
        <source>Print the usage, a description and the options, then exit.</source>
        <extracomment>The --help option&apos;s text.</extracomment>
        <translation>使い方、説明、オプションを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version, then exit.</source>
        <extracomment>The --version option&apos;s text.</extracomment>
        <translation>プログラム名とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Use the language CODE, such as de, not the desktop&apos;s.</source>
        <extracomment>The --language option&apos;s text.</extracomment>
        <translation>デスクトップの言語ではなく、言語 CODE（de など）を使います。</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The name of the --language option&apos;s value, as in &quot;--language CODE&quot;; capitals, one word.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is the option as given, in quotes.</extracomment>
        <translation>%1 は不明なオプションです。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <extracomment>Then &quot;Try &apos;tavrin --help&apos; for more information.&quot;; %1 is what was given, in quotes.</extracomment>
        <translation>%1 は予期しない引数です。</translation>
    </message>
    <message>
        <source>Unknown language %1. The languages are %2.</source>
        <extracomment>%1 is the code given to --language, in quotes, %2 the codes Tavrin speaks, as &quot;en, de, fr&quot;.</extracomment>
        <translation>%1 は不明な言語です。使える言語は %2 です。</translation>
    </message>
    <message>
        <source>Try &apos;tavrin --help&apos; for more information.</source>
        <extracomment>After a command-line error; &apos;tavrin --help&apos; is the command to type and stays as it is.</extracomment>
        <translation>詳しくは「tavrin --help」を実行してください。</translation>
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
        <translation>%1は</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>Label 2 of 5: %1 is the egg steps.</extracomment>
        <translation>%1歩で</translation>
    </message>
    <message>
        <source>to hatch, so</source>
        <extracomment>Label 3 of 5.</extracomment>
        <translation>かえるので</translation>
    </message>
    <message>
        <source>it would take</source>
        <extracomment>Label 4 of 5.</extracomment>
        <translation>かかる時間は</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours.</source>
        <extracomment>Label 5 of 5: %1 is the hours of the trick, with two decimals, which choose the plural form.</extracomment>
        <translation>
            <numerusform>%1時間。</numerusform>
        </translation>
    </message>
    <message>
        <source>takes</source>
        <extracomment>Label 1 of 5, before a species is chosen.</extracomment>
        <translation>タマゴは</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>Label 2 of 5, before a species is chosen.</extracomment>
        <translation>歩で</translation>
    </message>
    <message>
        <source>hours.</source>
        <extracomment>Label 5 of 5, before a species is chosen.</extracomment>
        <translation>時間。</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Tavrin is a program that&apos;s designed to help you calculate the amount of experience points, levels you would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or Daycare tricks in FR/LG and R/S, respectively.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>Tavrinは、FRLGのトキワジムやRSのそだてやの裏ワザで、もらえるけいけんちやレベル、タマゴがかえるまでの時間、レベルアップまでの時間を計算するためのプログラムです。</translation>
    </message>
    <message>
        <source>The formulas for calculating experience points and the such differ in FireRed/LeafGreen and Ruby/Sapphire so you must specify which version you are using.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>けいけんちなどの計算式は、ファイアレッド・リーフグリーンとルビー・サファイアで違います。遊んでいるバージョンを選んでください。</translation>
    </message>
    <message>
        <source>You can choose to calculate by hours which is very simple. You input the amount of hours that you would like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. (Figures are approximate).</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>「時間から計算」はとてもかんたんです。裏ワザを続けたままGBAをつけておきたい時間を入力すると、もらえるけいけんちがわかります。（数値はおおよそです）</translation>
    </message>
    <message>
        <source>Alternatively, you can calculate by level. You input your current exp points (right as you put the Pokemon in daycare) and the desired level you&apos;d like to be. Then select the Exp Category that your Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired goal.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>「レベルから計算」もできます。今のけいけんち（ポケモンをそだてやにあずけた時点のもの）と、目標のレベルを入力します。次にポケモンのけいけんちタイプを選ぶと、目標に届くまでのおおよその時間を計算します。</translation>
    </message>
    <message>
        <source>This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in your party for it to hatch!)</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>これはとてもかんたんです。かえしたいポケモンをリストから選ぶと、タマゴがかえるまでに裏ワザを続けるおおよその時間がわかります。（タマゴは手持ちに入れておかないとかえりません！）</translation>
    </message>
    <message>
        <source>This link takes you to a page on my web site where you can submit your Bug Reports or General suggestions. I check these on a daily basis so if there&apos;s a problem or suggestion about the program - I&apos;ll know within 24 hours of the Bug Report.</source>
        <extracomment>An Instructions topic&apos;s text; the box is 249 x 193 px and cuts off what does not fit.</extracomment>
        <translation>このリンクを開くと、わたしのWebサイトのページで、バグ報告やご意見を送ることができます。毎日チェックしているので、プログラムの問題やご意見は、報告から24時間以内に確認します。</translation>
    </message>
    <message>
        <source>Tavrin Help Menu</source>
        <extracomment>The heading over the topics; Tavrin is the program&apos;s name. Keep short: the label is 185 px wide.</extracomment>
        <translation>Tavrinのヘルプ</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>概要</translation>
    </message>
    <message>
        <source>Switching Versions</source>
        <extracomment>A topic: choosing the game version. Keep short: the label is 113 px wide.</extracomment>
        <translation>バージョン選択</translation>
    </message>
    <message>
        <source>Calculate By Hours</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>時間から計算</translation>
    </message>
    <message>
        <source>Calculate By Level</source>
        <extracomment>A topic; keep short: the label is 105 px wide.</extracomment>
        <translation>レベルから計算</translation>
    </message>
    <message>
        <source>Calculate Hatching</source>
        <extracomment>A topic; keep short: the label is 113 px wide.</extracomment>
        <translation>タマゴから計算</translation>
    </message>
    <message>
        <source>Bug Reports</source>
        <extracomment>A topic; keep short: the label is 81 px wide.</extracomment>
        <translation>バグ報告</translation>
    </message>
    <message>
        <source>Tavrin Instructions</source>
        <extracomment>The window&apos;s title; Tavrin is the program&apos;s name.</extracomment>
        <translation>Tavrinの使い方</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 EXP</source>
        <extracomment>A heading over a species list, 105 px wide: an experience group by its experience points at level 100.</extracomment>
        <translation>%1タイプ</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The button is 113 px wide.</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>Works out the hours to the desired level in the %1 EXP group</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>%1タイプで目標のレベルまでの時間を計算します</translation>
    </message>
    <message>
        <source>Species of this experience group; choosing one selects the group</source>
        <extracomment>For screen readers.</extracomment>
        <translation>このけいけんちタイプのポケモン。選ぶとこのタイプが選ばれます</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>An experience group&apos;s option, named by its experience points at level 100, as &quot;600,000&quot;; 73 px wide.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Experience group of the Pokemon that need %1 EXP for level 100</source>
        <extracomment>For screen readers; %1 is the group&apos;s experience points at level 100, as &quot;600,000&quot;.</extracomment>
        <translation>レベル100までに%1けいけんちが必要なポケモンのタイプ</translation>
    </message>
    <message>
        <source>Choose Program Option</source>
        <extracomment>The frame is 129 px wide.</extracomment>
        <translation>計算の種類</translation>
    </message>
    <message>
        <source>Calculate by hours</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>時間から計算</translation>
    </message>
    <message>
        <source>Calculate by level</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>レベルから計算</translation>
    </message>
    <message>
        <source>Calculate hatching</source>
        <extracomment>Keep short: the option is 113 px wide, the button included.</extracomment>
        <translation>タマゴから計算</translation>
    </message>
    <message>
        <source>Input Hours:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>時間を入力：</translation>
    </message>
    <message>
        <source>Hours the console runs the trick</source>
        <translation>GBAで裏ワザを続ける時間</translation>
    </message>
    <message>
        <source>Input Current Exp:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>今のけいけんち：</translation>
    </message>
    <message>
        <source>Experience points the Pokemon has now</source>
        <translation>ポケモンの今のけいけんち</translation>
    </message>
    <message>
        <source>Input Desired level:</source>
        <extracomment>Keep short: the label is 113 px wide.</extracomment>
        <translation>目標のレベル：</translation>
    </message>
    <message>
        <source>Level the Pokemon should reach</source>
        <translation>ポケモンの目標のレベル</translation>
    </message>
    <message>
        <source>Works out the experience points gained in the hours typed</source>
        <translation>入力した時間でもらえるけいけんちを計算します</translation>
    </message>
    <message>
        <source>Select an Exp Category</source>
        <extracomment>Keep short: the label is 119 px wide.</extracomment>
        <translation>タイプを選択</translation>
    </message>
    <message>
        <source>Egg to Hatch</source>
        <extracomment>The heading is 217 px wide.</extracomment>
        <translation>かえすタマゴ</translation>
    </message>
    <message>
        <source>Choosing a species works out the hours its egg takes to hatch</source>
        <translation>ポケモンを選ぶと、そのタマゴがかえるまでの時間を計算します</translation>
    </message>
    <message>
        <source>FR/LG Mode</source>
        <extracomment>The game version whose rates are used, in a large font; keep short: the label is 217 px wide.</extracomment>
        <translation>FRLGモード</translation>
    </message>
    <message>
        <source>Game version whose rates the calculations use</source>
        <translation>計算に使うゲームのバージョン</translation>
    </message>
    <message>
        <source>Exp Category</source>
        <extracomment>The frame is 185 px wide.</extracomment>
        <translation>けいけんちタイプ</translation>
    </message>
    <message>
        <source>Species whose egg hatches</source>
        <translation>タマゴからかえるポケモン</translation>
    </message>
    <message>
        <source>Egg steps to hatch</source>
        <translation>タマゴがかえるまでの歩数</translation>
    </message>
    <message>
        <source>Hours of the trick to hatch the egg</source>
        <translation>タマゴがかえるまで裏ワザを続ける時間</translation>
    </message>
    <message>
        <source>Experience points gained</source>
        <translation>もらえるけいけんち</translation>
    </message>
    <message>
        <source>Hours the trick runs</source>
        <translation>裏ワザを続ける時間</translation>
    </message>
    <message>
        <source>Level reached</source>
        <translation>到達するレベル</translation>
    </message>
    <message>
        <source>Hours of the trick to reach that level</source>
        <translation>そのレベルまで裏ワザを続ける時間</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>作者のホームページをWebブラウザーで開きます</translation>
    </message>
    <message>
        <source>Tavrin logo</source>
        <translation>Tavrinのロゴ</translation>
    </message>
    <message>
        <source>Tavrin  Version %1</source>
        <extracomment>The footer, 137 px wide; %1 is the version, as &quot;1.0&quot;. Two blanks follow the program&apos;s name.</extracomment>
        <translation>Tavrin  バージョン %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+F, unique in the menu bar.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>FR / &amp;LG</source>
        <extracomment>The FireRed/LeafGreen games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>FRLG(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;R / S</source>
        <extracomment>The Ruby/Sapphire games, as the game version. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>RS(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu; the letter after &amp; is its access key, Alt+H, unique in the menu bar.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>使い方(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Bug Report</source>
        <extracomment>Opens the page for bug reports in the web browser. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>バグ報告(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <extracomment>Opens the About window; Tavrin is the program&apos;s name. The letter after &amp; is the access key, unique in the menu.</extracomment>
        <translation>Tavrinについて(&amp;A)</translation>
    </message>
    <message>
        <source>R/S Mode</source>
        <translation>RSモード</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have not inputted a number of hours.</source>
        <comment>Calculate by hours, when the hours typed are not a number.</comment>
        <translation>時間が数字で入力されていません。</translation>
    </message>
    <message>
        <source>You have inputted too many hours.</source>
        <comment>Calculate by hours, when the hours typed are more than 402.</comment>
        <translation>時間が長すぎます。</translation>
    </message>
    <message>
        <source>You have inputted too few hours.</source>
        <comment>Calculate by hours, when the hours typed are so far below zero that nothing can be worked out.</comment>
        <translation>時間が短すぎます。</translation>
    </message>
    <message>
        <source>Your desired level is not a number.</source>
        <comment>Calculate by level, when the desired level typed is not a number.</comment>
        <translation>目標のレベルが数字ではありません。</translation>
    </message>
    <message>
        <source>Your desired level is too high.</source>
        <comment>Calculate by level, when the desired level typed is above 100.</comment>
        <translation>目標のレベルが高すぎます。</translation>
    </message>
    <message>
        <source>Your experience points are not a number.</source>
        <comment>Calculate by level, when the current experience points typed are not a number.</comment>
        <translation>けいけんちが数字ではありません。</translation>
    </message>
    <message>
        <source>Your experience points are too low.</source>
        <comment>Calculate by level, when the current experience points typed are 0 or less.</comment>
        <translation>けいけんちが少なすぎます。</translation>
    </message>
    <message>
        <source>Your desired level is too low.</source>
        <comment>Calculate by level, when the desired level typed is 1 or less.</comment>
        <translation>目標のレベルが低すぎます。</translation>
    </message>
    <message>
        <source>Your experience points are out of range.</source>
        <comment>Calculate by level, when the experience points still missing are too far out of range to work out the hours.</comment>
        <translation>けいけんちが計算できる範囲をこえています。</translation>
    </message>
    <message>
        <source>You have inputted too many exp points.</source>
        <comment>Calculate by level, when the current experience points typed are more than the desired level needs.</comment>
        <translation>今のけいけんちが多すぎます。</translation>
    </message>
    <message>
        <source>The egg steps are not a number.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are not a number.</comment>
        <translation>タマゴの歩数が数字ではありません。</translation>
    </message>
    <message>
        <source>The egg steps are out of range.</source>
        <comment>Calculate hatching, when a species&apos; egg steps are too many to work out the hours.</comment>
        <translation>タマゴの歩数が多すぎて計算できません。</translation>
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
        <translation>リストにない</translation>
    </message>
    <message>
        <source>not in the lists</source>
        <translation>どのリストにもない</translation>
    </message>
    <message>
        <source>No species matches</source>
        <extracomment>Said at the right end of the find field, beside what was typed, when no name matches it.</extracomment>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Find a species</source>
        <extracomment>The find field&apos;s name and its grey hint while empty, in a field about 150 px wide.</extracomment>
        <translation>ポケモンをさがす</translation>
    </message>
    <message>
        <source>Species found</source>
        <extracomment>For screen readers: the list of species whose names match what was typed.</extracomment>
        <translation>見つかったポケモン</translation>
    </message>
    <message>
        <source>Cannot be picked here</source>
        <extracomment>For screen readers: a match the finder shows that no list of this calculator holds.</extracomment>
        <translation>ここでは選べません</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>After &quot;tavrin: &quot;, then the sentence that Tavrin needs a desktop; %1 is the display, in quotes.</extracomment>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>cannot open the displays %1 and %2</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the X display, %2 the Wayland display, each in quotes.</extracomment>
        <translation>ディスプレイ %1 と %2 を開けません</translation>
    </message>
    <message>
        <source>cannot start the platform %1</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin asked for, in quotes, as &apos;eglfs&apos;.</extracomment>
        <translation>プラットフォーム %1 を起動できません</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY or WAYLAND_DISPLAY)</source>
        <extracomment>After &quot;tavrin: &quot;; DISPLAY and WAYLAND_DISPLAY are the environment variables&apos; names.</extracomment>
        <translation>ディスプレイが設定されていません(DISPLAY または WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1. Tavrin needs a desktop, or a virtual display you start yourself, as in xvfb-run -a tavrin</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is why no window can show, as &quot;cannot open the display &apos;:0&apos;&quot;. The command stays.</extracomment>
        <translation>%1。Tavrinにはデスクトップか、自分で起動する仮想ディスプレイが必要です(例: xvfb-run -a tavrin)</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; finds no screen</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as linuxfb.</extracomment>
        <translation>プラットフォーム &apos;%1&apos; に画面がありません</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; cannot show windows</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the toolkit&apos;s platform plugin, as vkkhrdisplay.</extracomment>
        <translation>プラットフォーム &apos;%1&apos; ではウィンドウを表示できません</translation>
    </message>
    <message>
        <source>no screen of the X server offers the visual %1 (0x%2) asked for by -visual</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the visual&apos;s id in decimal and hexadecimal, -visual the option.</extracomment>
        <translation>-visual で指定したビジュアル %1 (0x%2) は X サーバーのどの画面にもありません</translation>
    </message>
    <message>
        <source>ignoring the scale factor %1 in %2, not a number from %3 to %4</source>
        <extracomment>After &quot;tavrin: &quot;; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.</extracomment>
        <translation>%2 のスケール係数 %1 を無視します(%3 から %4 までの数ではありません)</translation>
    </message>
    <message>
        <source>ignoring the scale factors %1 in QT_SCALE_FACTOR and %2 in QT_SCREEN_SCALE_FACTORS, which scale by %3 together, not a number from %4 to %5</source>
        <extracomment>After &quot;tavrin: &quot;; %1 and %2 are the values, in quotes, %3 the scale they make together, %4 and %5 the limits. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are the environment variables&apos; names.</extracomment>
        <translation>QT_SCALE_FACTOR のスケール係数 %1 と QT_SCREEN_SCALE_FACTORS の %2 を無視します(合わせて %3 倍で、%4 から %5 までの数ではありません)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>Quotes around a value the user gave (an argument, a display&apos;s name), as the language quotes: »%1« in German.</extracomment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>Tavrin could not open a web browser. The page is at %1</source>
        <extracomment>A message; Tavrin is the program&apos;s name. The page&apos;s address stands for %1, at the end or wherever the sentence needs it.</extracomment>
        <translation>TavrinはWebブラウザーを開けませんでした。ページのアドレスは %1 です。</translation>
    </message>
</context>
</TS>
