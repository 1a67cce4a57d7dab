"""The help page on the translation to Pascal, in the three languages, for scripts/make_help.py.

Same tables as help_impl_c, rendered by its helpers; routine names are written as the translator
writes them (French) and shown in English on the English and Arabic pages.
"""
import sys

import help_impl_c

TITLE = ("Traduction en Pascal", "Translation to Pascal", "الترجمة إلى باسكال")
TARGET = "Pascal"

INTRO = (
    "Le bouton « Vers PASCAL » vérifie l'algorithme avec le compilateur puis le traduit en un "
    "programme Free Pascal complet, <code>Prog_Pascal.txt</code>, écrit à côté de l'algorithme et "
    "montré dans la fenêtre du programme cible. Le programme (<code>{$mode objfpc}</code>) se "
    "compile seul avec <code>fpc</code> : les types et les routines dont il a besoin sont écrits "
    "en tête, et seulement ceux-là. Il suit l'algorithme : une procédure ou une fonction par "
    "action et par fonction, les mêmes noms, les instructions dans le même ordre, les "
    "commentaires à leur place ; l'algorithme principal est le corps du programme. Lancé avec "
    "les mêmes données, il écrit sur sa sortie standard les lignes que l'exécuteur écrit dans "
    "ses résultats ; les invites et les messages vont sur la sortie d'erreur.",
    "The \"To PASCAL\" button checks the algorithm with the compiler, then translates it into a "
    "complete Free Pascal program, <code>Prog_Pascal.txt</code>, written beside the algorithm "
    "and shown in the target program window. The program (<code>{$mode objfpc}</code>) compiles "
    "alone with <code>fpc</code>: the types and routines it needs are written at its top, and "
    "only those. It follows the algorithm: one procedure or function per action and function, "
    "the same names, the statements in the same order, the comments where they stand; the main "
    "algorithm is the program's body. Run with the same data, it writes on its standard output "
    "the lines the executer writes in its results; prompts and messages go to the error output. "
    "With the English and Arabic interfaces, the generated names and comments are turned into "
    "English.",
    "يتحقق زر « نحو باسكال » من الخوارزمية بالمترجم ثم يترجمها إلى برنامج Free Pascal كامل "
    "<code>Prog_Pascal.txt</code> يكتب بجانب الخوارزمية ويعرض في نافذة البرنامج الهدف. يترجم "
    "البرنامج (<code>{$mode objfpc}</code>) وحده بـ <code>fpc</code> : تكتب في أوله الأنواع "
    "والروتينات التي يحتاجها فقط. وهو يتبع الخوارزمية : إجراء أو دالة لكل إجراء ولكل دالة، نفس "
    "الأسماء، نفس ترتيب التعليمات، والتعليقات في مكانها ؛ والخوارزمية الرئيسية هي جسم البرنامج. "
    "إذا شغل بنفس المعطيات كتب في مخرجه المعياري الأسطر التي يكتبها المنفذ في نتائجه، وتذهب "
    "الدعوات والرسائل إلى مخرج الأخطاء. في الواجهتين الإنجليزية والعربية تحول الأسماء المولدة "
    "والتعليقات إلى الإنجليزية، وتعطى الأسماء العربية أولا أسماء لاتينية في نافذة إعادة التسمية.",
)

NAMES_TITLE = help_impl_c.NAMES_TITLE
NAMES = (
    "Les noms de l'algorithme sont écrits en minuscules (<code>SOMME</code> devient "
    "<code>somme</code>). Un nom réservé en Free Pascal (<code>begin</code>, <code>result</code>, "
    "<code>writeln</code>, ...), déjà pris dans sa portée, ou qui finit par « _ » et des chiffres "
    "reçoit le suffixe <code>_v</code> (<code>X_1</code> devient <code>x_1_v</code>). Dans une fonction, son "
    "résultat s'appelle <code>Result</code>. Les noms produits par le traducteur commencent par "
    "une majuscule : <code>Tmp_1</code>, <code>Tmp_2</code>... (les temporaires), les types "
    "numérotés <code>Tableau_1</code>, <code>Liste_2</code>... et les routines.",
    "The algorithm's names are written in lower case (<code>SOMME</code> becomes "
    "<code>somme</code>). A name that is reserved in Free Pascal (<code>begin</code>, "
    "<code>result</code>, <code>writeln</code>, ...), already taken in its scope, or that ends in "
    "\"_\" and digits gets the suffix <code>_v</code> (<code>X_1</code> becomes "
    "<code>x_1_v</code>). Inside a "
    "function, its result is called <code>Result</code>. Names the translator makes begin with "
    "a capital letter: <code>Tmp_1</code>, <code>Tmp_2</code>... (temporaries), the numbered "
    "types <code>Tableau_1</code>, <code>Liste_2</code>... and the routines.",
    "تكتب أسماء الخوارزمية بالحروف الصغيرة (<code>SOMME</code> تصبح <code>somme</code>). الاسم "
    "المحجوز في Free Pascal (<code>begin</code>، <code>result</code>، <code>writeln</code>، ...) "
    "أو المأخوذ في مجاله أو الذي ينتهي بـ « _ » وأرقام يضاف إليه <code>_v</code> "
    "(<code>X_1</code> تصبح <code>x_1_v</code>). داخل الدالة تسمى نتيجتها <code>Result</code>. الأسماء التي يصنعها المترجم "
    "تبدأ بحرف كبير : <code>Tmp_1</code>، <code>Tmp_2</code>... (المؤقتات)، الأنواع المرقمة "
    "<code>Tableau_1</code>، <code>Liste_2</code>... والروتينات.",
)

TYPES_TITLE = help_impl_c.TYPES_TITLE
# (Ormel keywords, Pascal form in the three languages)
TYPES = [
    ("{KW:ENTIER}", ("<code>Longint</code>",) * 3),
    ("{KW:BOOLEEN}", ("<code>Boolean</code>",) * 3),
    ("{KW:CAR}", ("<code>Char</code>",) * 3),
    ("{KW:CHAINE}", ("<code>AnsiString</code>",) * 3),
    ("{KW:TABLEAU}, {KW:VECTEUR}",
     ("enregistrement <code>Tableau_k</code> : <code>Libere</code> et <code>Elements</code>, "
      "rangés ligne par ligne, lus et écrits par <code>Element_k</code> qui vérifie les indices ; "
      "<code>Ptr_tableau_k</code> s'il est dynamique",
      "record <code>Tableau_k</code>: <code>Libere</code> and <code>Elements</code>, stored row "
      "by row, read and written through <code>Element_k</code>, which checks the indexes; "
      "<code>Ptr_tableau_k</code> when dynamic",
      "سجل <code>Tableau_k</code> : <code>Libere</code> و <code>Elements</code> مرتبة سطرا "
      "بسطر، تقرأ وتكتب عبر <code>Element_k</code> الذي يتحقق من الأدلة ؛ "
      "<code>Ptr_tableau_k</code> إن كان ديناميكيا")),
    ("{KW:STRUCTURE}",
     ("enregistrement <code>Structure_k</code> : <code>Libere</code> et les champs "
      "<code>Champ1</code>, <code>Champ2</code>... ; <code>Ptr_structure_k</code> s'il est "
      "dynamique",
      "record <code>Structure_k</code>: <code>Libere</code> and the fields <code>Champ1</code>, "
      "<code>Champ2</code>...; <code>Ptr_structure_k</code> when dynamic",
      "سجل <code>Structure_k</code> : <code>Libere</code> والحقول <code>Champ1</code>، "
      "<code>Champ2</code>... ؛ <code>Ptr_structure_k</code> إن كان ديناميكيا")),
    ("{KW:LISTE}, {KW:LISTEBI}",
     ("<code>Liste_k</code>, <code>Listebi_k</code> : pointeur vers un maillon "
      "<code>Maillon_k</code> (<code>Val</code>, <code>Suiv</code> et <code>Prec</code>)",
      "<code>Liste_k</code>, <code>Listebi_k</code>: pointer to a cell <code>Maillon_k</code> "
      "(<code>Val</code>, <code>Suiv</code> and <code>Prec</code>)",
      "<code>Liste_k</code>، <code>Listebi_k</code> : مؤشر إلى خلية <code>Maillon_k</code> "
      "(<code>Val</code>، <code>Suiv</code> و <code>Prec</code>)")),
    ("{KW:PILE}",
     ("<code>Pile_k</code> : pointeur vers le maillon du sommet",
      "<code>Pile_k</code>: pointer to the top cell", "<code>Pile_k</code> : مؤشر إلى خلية القمة")),
    ("{KW:FILE}",
     ("<code>File_k</code> : pointeur vers un descripteur <code>Premier</code>, "
      "<code>Dernier</code>",
      "<code>File_k</code>: pointer to a descriptor <code>Premier</code>, <code>Dernier</code>",
      "<code>File_k</code> : مؤشر إلى واصف <code>Premier</code>، <code>Dernier</code>")),
    ("{KW:ARB}",
     ("<code>Arb_k</code> : pointeur vers un nœud <code>Info</code>, <code>Fg</code>, "
      "<code>Fd</code>, <code>Pere</code>",
      "<code>Arb_k</code>: pointer to a node <code>Info</code>, <code>Fg</code>, <code>Fd</code>, "
      "<code>Pere</code>",
      "<code>Arb_k</code> : مؤشر إلى عقدة <code>Info</code>، <code>Fg</code>، <code>Fd</code>، "
      "<code>Pere</code>")),
    ("{KW:ARM}",
     ("<code>Arm_k</code> : pointeur vers un nœud <code>Infor[1..4]</code>, "
      "<code>Fils[1..4]</code>, <code>Degre</code>, <code>Pere</code>",
      "<code>Arm_k</code>: pointer to a node <code>Infor[1..4]</code>, <code>Fils[1..4]</code>, "
      "<code>Degre</code>, <code>Pere</code>",
      "<code>Arm_k</code> : مؤشر إلى عقدة <code>Infor[1..4]</code>، <code>Fils[1..4]</code>، "
      "<code>Degre</code>، <code>Pere</code>")),
    ("{KW:FICHIER}",
     ("pas encore traduit : le traducteur refuse l'algorithme (voir plus bas)",
      "not translated yet: the translator refuses the algorithm (see below)",
      "غير مترجم بعد : يرفض المترجم الخوارزمية (انظر أدناه)")),
]

STATEMENTS_TITLE = help_impl_c.STATEMENTS_TITLE
STATEMENTS = (
    "<ul>\n<li>{KW:SI} et {KW:TANTQUE} deviennent <code>if ... then begin ... end</code> et "
    "<code>while ... do begin ... end</code>. {KW:POUR} devient une boucle <code>while</code> "
    "qui suit les règles d'Ormel : la borne et le pas sont calculés une fois quand ce sont des "
    "expressions ; une variable est relue à chaque tour.</li>\n"
    "<li>{KW:ET} et {KW:OU} évaluent tous leurs opérandes (<code>{$B+}</code>).</li>\n"
    "<li>Les paramètres passent tous par <code>var</code> : l'appelant voit la valeur finale de "
    "chaque paramètre formel. Chaque module est annoncé par <code>forward</code>, dans l'ordre "
    "du texte.</li>\n"
    "<li>Chaque appel de fonction est fait dans une instruction à lui, avant l'instruction qui "
    "utilise son résultat (rangé dans un temporaire <code>Tmp_k</code>), dans l'ordre du "
    "texte.</li>\n"
    "<li>{KW:LIRE} lit une ligne par donnée et la refuse comme l'exécuteur ; {KW:ECRIRE} écrit "
    "chaque valeur suivie de deux blancs, chaque constante suivie d'un blanc.</li>\n"
    "<li>Une erreur d'exécution arrête le programme avec le message de l'exécuteur et sa ligne, "
    "code de sortie 1.</li>\n</ul>",
    "<ul>\n<li>{KW:SI} and {KW:TANTQUE} become <code>if ... then begin ... end</code> and "
    "<code>while ... do begin ... end</code>. {KW:POUR} becomes a <code>while</code> loop that "
    "follows Ormel's rules: the bound and the step are computed once when they are expressions; "
    "a variable is read again at every turn.</li>\n"
    "<li>{KW:ET} and {KW:OU} evaluate every operand (<code>{$B+}</code>).</li>\n"
    "<li>Every parameter is passed as <code>var</code>: the caller sees the final value of each "
    "formal parameter. Each module is announced with <code>forward</code>, in the order of the "
    "text.</li>\n"
    "<li>Each function call runs in a statement of its own, before the statement that uses its "
    "result (kept in a temporary <code>Tmp_k</code>), in the order of the text.</li>\n"
    "<li>{KW:LIRE} reads one line per datum and refuses it as the executer does; {KW:ECRIRE} "
    "writes each value followed by two blanks, each constant followed by one.</li>\n"
    "<li>A run-time error stops the program with the executer's message and its line, exit "
    "code 1.</li>\n</ul>",
    "<ul>\n<li>تصبح {KW:SI} و {KW:TANTQUE} : <code>if ... then begin ... end</code> و "
    "<code>while ... do begin ... end</code>. وتصبح {KW:POUR} حلقة <code>while</code> تتبع "
    "قواعد أورمل : يحسب الحد والخطوة مرة واحدة إن كانا عبارتين ؛ وتعاد قراءة المتغير في كل "
    "دورة.</li>\n"
    "<li>يقيم {KW:ET} و {KW:OU} كل أطرافهما (<code>{$B+}</code>).</li>\n"
    "<li>تمرر كل الوسائط بـ <code>var</code> : يرى المستدعي القيمة النهائية لكل وسيط شكلي. "
    "ويعلن كل وحدة بـ <code>forward</code> بترتيب النص.</li>\n"
    "<li>ينفذ كل استدعاء دالة في تعليمة خاصة به قبل التعليمة التي تستعمل نتيجته (في مؤقت "
    "<code>Tmp_k</code>) بترتيب النص.</li>\n"
    "<li>يقرأ {KW:LIRE} سطرا لكل معطى ويرفضه كما يفعل المنفذ ؛ ويكتب {KW:ECRIRE} كل قيمة "
    "متبوعة بفراغين وكل ثابت متبوعا بفراغ.</li>\n"
    "<li>يوقف خطأ التنفيذ البرنامج برسالة المنفذ وسطرها، ورمز الخروج 1.</li>\n</ul>",
)

MACHINES_TITLE = help_impl_c.MACHINES_TITLE
MACHINES = (
    "Chaque opération utilisée devient une routine numérotée par son type : "
    "<code>Allouer_1</code>, <code>Aff_val_1</code>, <code>Valeur_1</code>, "
    "<code>Empiler_3</code>... Elle vérifie ce que vérifie l'exécuteur (un pointeur "
    "<code>NIL</code>, un maillon libéré, une pile ou une file vide, un indice hors bornes) et "
    "s'arrête avec son message. {KW:CREER_ARB} et {KW:CREER_ARM} insèrent chaque valeur par sa "
    "clé (la valeur, ou le premier champ d'une structure) ; un double est laissé de côté avec "
    "l'avertissement de l'exécuteur. La machine des fichiers ({KW:FICHIER}) n'est pas encore "
    "traduite en Pascal : utilisez « Vers C » pour un algorithme qui s'en sert.",
    "Each operation in use becomes a routine numbered by its type: <code>Allouer_1</code>, "
    "<code>Aff_val_1</code>, <code>Valeur_1</code>, <code>Empiler_3</code>... It checks what "
    "the executer checks (a <code>NIL</code> pointer, a released cell, an empty stack or queue, "
    "an index out of bounds) and stops with its message. {KW:CREER_ARB} and {KW:CREER_ARM} "
    "insert each value by its key (the value, or a structure's first field); a double is left "
    "out with the executer's warning. The file machine ({KW:FICHIER}) is not translated to "
    "Pascal yet: use \"To C\" for an algorithm that uses it.",
    "تصبح كل عملية مستعملة روتينا مرقما بنوعه : <code>Allouer_1</code>، <code>Aff_val_1</code>، "
    "<code>Valeur_1</code>، <code>Empiler_3</code>... ويتحقق مما يتحقق منه المنفذ (مؤشر "
    "<code>NIL</code>، خلية محررة، كومة أو صف فارغ، دليل خارج الحدود) ويتوقف برسالته. "
    "يدرج {KW:CREER_ARB} و {KW:CREER_ARM} كل قيمة بمفتاحها (القيمة أو الحقل الأول للبنية) ؛ "
    "ويترك المكرر مع تنبيه المنفذ. آلة الملفات ({KW:FICHIER}) لا تترجم إلى باسكال بعد : "
    "استعمل « نحو C » لخوارزمية تستعملها.",
)

ROUTINES_TITLE = help_impl_c.ROUTINES_TITLE
ROUTINES_INTRO = (
    "Le programme n'a pas de clause <code>uses</code> : il n'utilise que ce que Free Pascal "
    "fournit d'office. Les routines suivantes sont écrites en tête quand il en a besoin.",
    "The program has no <code>uses</code> clause: it uses only what Free Pascal always "
    "provides. The following routines are written at its top when it needs them.",
    "ليس في البرنامج عبارة <code>uses</code> : لا يستعمل إلا ما يوفره Free Pascal دائما. "
    "وتكتب الروتينات التالية في أوله عند الحاجة.",
)
ROUTINE_HEAD = help_impl_c.ROUTINE_HEAD
_C_ROLES = dict(help_impl_c.ROUTINES)
# (Pascal name, role in the three languages)
ROUTINES = [
    ("Erreur_execution", _C_ROLES["Erreur_execution"]),
    ("Erreur_lecture", _C_ROLES["Erreur_lecture"]),
    ("Lire_ligne, Lire_ent, Lire_bool, Lire_car, Lire_ch",
     _C_ROLES["Lire_ent, Lire_bool, Lire_car, Lire_ch"]),
    ("Ecrire_ent, Ecrire_bool, Ecrire_car, Ecrire_ch, Ecrire_cst, Ecrire_fin",
     _C_ROLES["Ecrire_ent, Ecrire_bool, Ecrire_car, Ecrire_ch, Ecrire_cst, Ecrire_fin"]),
    ("Comparer_ch, Ch_car, Car_ch",
     ("chaînes : comparaison, conversions avec un caractère (la concaténation est le + de "
      "Pascal)",
      "strings: comparison, conversions with a character (concatenation is Pascal's +)",
      "السلاسل : المقارنة والتحويل مع محرف (الوصل هو + في باسكال)")),
    ("Div_ent, Mod_ent, Exp_ent, Min_ent, Max_ent, Ou_ent",
     ("/, {KW:MOD}, {KW:EXP}, {KW:MIN}, {KW:MAX}, {KW:OU} sur des entiers",
      "/, {KW:MOD}, {KW:EXP}, {KW:MIN}, {KW:MAX}, {KW:OU} on integers",
      "/، {KW:MOD}، {KW:EXP}، {KW:MIN}، {KW:MAX}، {KW:OU} على الأعداد الصحيحة")),
    ("Longchaine_ch, Caract_ch, Aleanombre_ent, Aleachaine_ch",
     _C_ROLES["Longchaine_ch, Caract_ch, Aleanombre_ent, Aleachaine_ch"]),
    ("Trop_profond", _C_ROLES["Trop_profond"]),
]

CONTRACT_TITLE = help_impl_c.CONTRACT_TITLE
CONTRACT = (
    "Pour un algorithme qui se termine normalement dans l'exécuteur, le programme écrit les "
    "mêmes lignes. Sont exclus : {KW:ALEANOMBRE} et {KW:ALEACHAINE} (le hasard diffère), une "
    "variable écrite ou utilisée sans valeur, un calcul qui dépasse 32 bits (Free Pascal calcule "
    "les expressions entières sur 64 bits : seul le résultat rangé revient à 32 bits), un "
    "manque de mémoire ou une récursion très profonde, qui peuvent finir sur une erreur "
    "d'exécution propre à Free Pascal. Une construction que le traducteur ne sait pas traduire "
    "donne le message « Construction non traduite » et sa ligne, sans programme : la machine "
    "des fichiers ({KW:FICHIER}), une opération de création ({KW:CREER_LISTE}, "
    "{KW:CREER_ARB}...) à partir d'une variable structure qui change ensuite (l'exécuteur garde "
    "la variable elle-même), un tableau de plus d'un million d'éléments, une fonction annoncée "
    "puis écrite comme une action.",
    "For an algorithm that ends normally in the executer, the program writes the same lines. "
    "Left out: {KW:ALEANOMBRE} and {KW:ALEACHAINE} (chance differs), a variable written or used "
    "without a value, a computation that overflows 32 bits (Free Pascal computes integer "
    "expressions in 64 bits: only the stored result comes back to 32 bits), running out of "
    "memory or a very deep recursion, which may end with Free Pascal's own run-time error. A "
    "construct the translator cannot translate gives the message \"Construct not translated\" "
    "and its line, and no program: the file machine ({KW:FICHIER}), a creation operation "
    "({KW:CREER_LISTE}, {KW:CREER_ARB}...) from a structure variable that changes later (the "
    "executer keeps the variable itself), an array of more than a million elements, a function "
    "announced and then written as an action.",
    "لخوارزمية تنتهي بشكل عادي في المنفذ يكتب البرنامج نفس الأسطر. ويستثنى : {KW:ALEANOMBRE} "
    "و {KW:ALEACHAINE} (الصدفة تختلف)، ومتغير يكتب أو يستعمل بلا قيمة، وحساب يتجاوز 32 بت "
    "(يحسب Free Pascal العبارات الصحيحة على 64 بت ولا تعود إلى 32 بت إلا النتيجة المخزنة)، "
    "ونقص الذاكرة أو التكرار الذاتي العميق جدا اللذان قد ينتهيان بخطأ تنفيذ خاص بـ Free Pascal. "
    "البناء الذي لا يعرف المترجم ترجمته يعطي رسالة « بنية غير مترجمة » مع سطره ولا برنامج : "
    "آلة الملفات ({KW:FICHIER})، عملية إنشاء ({KW:CREER_LISTE}، {KW:CREER_ARB}...) من متغير "
    "بنية يتغير بعد ذلك (المنفذ يحتفظ بالمتغير نفسه)، جدول بأكثر من مليون عنصر، دالة معلنة ثم "
    "مكتوبة كإجراء.",
)

EXAMPLES_TITLE = help_impl_c.EXAMPLES_TITLE
EXAMPLES_INTRO = (
    "Traduits en Pascal, ces algorithmes écrivent les valeurs que montre l'écran d'exécution, "
    "une ligne par {KW:ECRIRE}, comme les résultats de l'exécuteur.",
    "Translated into Pascal, these algorithms write the values the execution screen shows, one "
    "line per {KW:ECRIRE}, as the executer's results hold them.",
    "بعد ترجمتها إلى باسكال تكتب هذه الخوارزميات القيم التي تعرضها شاشة التنفيذ، سطرا لكل "
    "{KW:ECRIRE} كما في نتائج المنفذ.",
)
SAMPLES = [
    help_impl_c.SAMPLES[0],
    "SOIT\n   A UN POINTEUR VERS UN ARB DE ENTIERS;\n   P UNE PILE DE ENTIERS;\n"
    "   V UN VECTEUR(4) DE ENTIERS;\n   I, X DES ENTIERS;\n   PARCOURS UNE ACTION;\nDEBUT\n"
    "   CREER_ARB(A, [50, 30, 70, 60]);\n   CREERPILE(P);\n   POUR I := 1, 4\n"
    "      AFF_ELEMENT(V[I], I * I);\n      EMPILER(P, ELEMENT(V[I]))\n   FPOUR;\n"
    "   TANTQUE NON PILEVIDE(P) :\n      DEPILER(P, X);\n      ECRIRE(X)\n   FTQ;\n"
    "   APPEL PARCOURS(A)\nFIN\nACTION PARCOURS(R)\nSOIT\n"
    "   R UN POINTEUR VERS UN ARB DE ENTIERS;\nDEBUT\n   SI R <> NIL :\n"
    "      APPEL PARCOURS(FG(R));\n      ECRIRE(INFO(R));\n      APPEL PARCOURS(FD(R))\n"
    "   FSI\nFIN\n",
]


def body(lang, i, fill, sample_html, keyword_rows):
    """The page body in the language of index i (0 French, 1 English, 2 Arabic)."""
    return help_impl_c.render(sys.modules[__name__], lang, i, fill, sample_html, keyword_rows)
