"""The help page on the translation to C, in the three languages, for scripts/make_help.py.

Routine names are written as the translator writes them (French); the English and Arabic pages
show them as the editor's English rewriting leaves them.
"""
import sys

TITLE = ("Traduction en C", "Translation to C", "الترجمة إلى C")
TARGET = "C"

INTRO = (
    "Le bouton « Vers C » vérifie l'algorithme avec le compilateur puis le traduit en un "
    "programme C complet, <code>Prog_c.txt</code>, écrit à côté de l'algorithme et montré dans "
    "la fenêtre « Programme C ». Le programme se compile seul avec <code>gcc -std=c99</code> : "
    "les types et les routines dont il a besoin sont écrits en tête, et seulement ceux-là. Il "
    "suit l'algorithme : une fonction C par action et par fonction, les mêmes noms, les "
    "instructions dans le même ordre, les commentaires à leur place. Lancé avec les mêmes "
    "données, il écrit sur sa sortie standard les lignes que l'exécuteur écrit dans ses "
    "résultats ; les invites et les messages vont sur la sortie d'erreur.",
    "The \"To C\" button checks the algorithm with the compiler, then translates it into a "
    "complete C program, <code>Prog_c.txt</code>, written beside the algorithm and shown in the "
    "\"C program\" window. The program compiles alone with <code>gcc -std=c99</code>: the types "
    "and routines it needs are written at its top, and only those. It follows the algorithm: "
    "one C function per action and function, the same names, the statements in the same order, "
    "the comments where they stand. Run with the same data, it writes on its standard output "
    "the lines the executer writes in its results; prompts and messages go to the error output. "
    "With the English and Arabic interfaces, the generated names and comments are turned into "
    "English.",
    "يتحقق زر « نحو C » من الخوارزمية بالمترجم ثم يترجمها إلى برنامج C كامل "
    "<code>Prog_c.txt</code> يكتب بجانب الخوارزمية ويعرض في نافذة « C برنامج ». يترجم البرنامج "
    "وحده بـ <code>gcc -std=c99</code> : تكتب في أوله الأنواع والروتينات التي يحتاجها فقط. "
    "وهو يتبع الخوارزمية : دالة C لكل إجراء ولكل دالة، نفس الأسماء، نفس ترتيب التعليمات، "
    "والتعليقات في مكانها. إذا شغل بنفس المعطيات كتب في مخرجه المعياري الأسطر التي يكتبها "
    "المنفذ في نتائجه، وتذهب الدعوات والرسائل إلى مخرج الأخطاء. في الواجهتين الإنجليزية "
    "والعربية تحول الأسماء المولدة والتعليقات إلى الإنجليزية.",
)

NAMES_TITLE = ("Les noms", "Names", "الأسماء")
NAMES = (
    "Les noms de l'algorithme sont écrits en minuscules (<code>SOMME</code> devient "
    "<code>somme</code>). Un nom réservé en C (<code>int</code>, <code>printf</code>, ...), déjà "
    "pris dans sa portée, ou qui contient « __ », reçoit le suffixe <code>_v</code>. Les noms "
    "produits par le traducteur commencent par une majuscule : <code>Resultat</code> (le "
    "résultat d'une fonction), <code>T1</code>, <code>T2</code>... (les temporaires), les types "
    "numérotés <code>Tableau_1</code>, <code>Liste_2</code>... et les routines.",
    "The algorithm's names are written in lower case (<code>SOMME</code> becomes "
    "<code>somme</code>). A name that is reserved in C (<code>int</code>, <code>printf</code>, "
    "...), already taken in its scope, or that holds \"__\", gets the suffix <code>_v</code>. "
    "Names the translator makes begin with a capital letter: <code>Resultat</code> (a "
    "function's result), <code>T1</code>, <code>T2</code>... (temporaries), the numbered types "
    "<code>Tableau_1</code>, <code>Liste_2</code>... and the routines.",
    "تكتب أسماء الخوارزمية بالحروف الصغيرة (<code>SOMME</code> تصبح <code>somme</code>). الاسم "
    "المحجوز في C (<code>int</code>، <code>printf</code>، ...) أو المأخوذ في مجاله أو الذي يحتوي "
    "« __ » يضاف إليه <code>_v</code>. الأسماء التي يصنعها المترجم تبدأ بحرف كبير : "
    "<code>Resultat</code> (نتيجة الدالة)، <code>T1</code>، <code>T2</code>... (المؤقتات)، "
    "الأنواع المرقمة <code>Tableau_1</code>، <code>Liste_2</code>... والروتينات.",
)

TYPES_TITLE = ("Les types", "Types", "الأنواع")
# (Ormel keywords, C form in the three languages)
TYPES = [
    ("{KW:ENTIER}", ("<code>int</code>", "<code>int</code>", "<code>int</code>")),
    ("{KW:BOOLEEN}", ("<code>int</code> : 1 pour vrai, 0 pour faux",
                      "<code>int</code>: 1 for true, 0 for false",
                      "<code>int</code> : 1 للصواب و 0 للخطأ")),
    ("{KW:CAR}", ("<code>char</code>", "<code>char</code>", "<code>char</code>")),
    ("{KW:CHAINE}", ("<code>char *</code> ; <code>NULL</code> tant qu'elle n'a pas de valeur",
                     "<code>char *</code>; <code>NULL</code> while it has no value",
                     "<code>char *</code> ؛ <code>NULL</code> ما دامت بلا قيمة")),
    ("{KW:TABLEAU}, {KW:VECTEUR}",
     ("<code>Tableau_k</code> : <code>Libere</code> et <code>Elements[n]</code>, rangés ligne "
      "par ligne ; un pointeur vers lui s'il est dynamique",
      "<code>Tableau_k</code>: <code>Libere</code> and <code>Elements[n]</code>, stored row by "
      "row; a pointer to it when dynamic",
      "<code>Tableau_k</code> : <code>Libere</code> و <code>Elements[n]</code> مرتبة سطرا "
      "بسطر ؛ مؤشر إليه إن كان ديناميكيا")),
    ("{KW:STRUCTURE}",
     ("<code>Structure_k</code> : <code>Libere</code> et les champs <code>Champ1</code>, "
      "<code>Champ2</code>... ; un pointeur s'il est dynamique",
      "<code>Structure_k</code>: <code>Libere</code> and the fields <code>Champ1</code>, "
      "<code>Champ2</code>...; a pointer when dynamic",
      "<code>Structure_k</code> : <code>Libere</code> والحقول <code>Champ1</code>، "
      "<code>Champ2</code>... ؛ مؤشر إن كان ديناميكيا")),
    ("{KW:LISTE}, {KW:LISTEBI}",
     ("<code>Liste_k</code>, <code>Listebi_k</code> : pointeur vers un maillon "
      "<code>Val</code>, <code>Suiv</code> (et <code>Prec</code>)",
      "<code>Liste_k</code>, <code>Listebi_k</code>: pointer to a cell <code>Val</code>, "
      "<code>Suiv</code> (and <code>Prec</code>)",
      "<code>Liste_k</code>، <code>Listebi_k</code> : مؤشر إلى خلية <code>Val</code>، "
      "<code>Suiv</code> (و <code>Prec</code>)")),
    ("{KW:PILE}",
     ("<code>Pile_k</code> : pointeur vers le maillon du sommet",
      "<code>Pile_k</code>: pointer to the top cell", "<code>Pile_k</code> : مؤشر إلى خلية القمة")),
    ("{KW:FILE}",
     ("<code>File_k</code> : descripteur <code>Premier</code>, <code>Dernier</code>",
      "<code>File_k</code>: descriptor <code>Premier</code>, <code>Dernier</code>",
      "<code>File_k</code> : واصف <code>Premier</code>، <code>Dernier</code>")),
    ("{KW:ARB}",
     ("<code>Arb_k</code> : pointeur vers un nœud <code>Info</code>, <code>Fg</code>, "
      "<code>Fd</code>, <code>Pere</code>",
      "<code>Arb_k</code>: pointer to a node <code>Info</code>, <code>Fg</code>, <code>Fd</code>, "
      "<code>Pere</code>",
      "<code>Arb_k</code> : مؤشر إلى عقدة <code>Info</code>، <code>Fg</code>، <code>Fd</code>، "
      "<code>Pere</code>")),
    ("{KW:ARM}",
     ("<code>Arm_k</code> : nœud <code>Infor[4]</code>, <code>Fils[4]</code>, "
      "<code>Degre</code>, <code>Pere</code>",
      "<code>Arm_k</code>: node <code>Infor[4]</code>, <code>Fils[4]</code>, <code>Degre</code>, "
      "<code>Pere</code>",
      "<code>Arm_k</code> : عقدة <code>Infor[4]</code>، <code>Fils[4]</code>، "
      "<code>Degre</code>، <code>Pere</code>")),
    ("{KW:FICHIER}",
     ("<code>Fichier</code> : le fichier ouvert, sa position et son en-tête",
      "<code>Fichier</code>: the open file, its position and its header",
      "<code>Fichier</code> : الملف المفتوح وموضعه ورأسه")),
]

STATEMENTS_TITLE = ("Les instructions", "Statements", "التعليمات")
STATEMENTS = (
    "<ul>\n<li>{KW:SI}, {KW:TANTQUE} et {KW:POUR} deviennent <code>if</code>, <code>while</code> "
    "et <code>for</code>. La borne et le pas d'un {KW:POUR} sont calculés une fois quand ce sont "
    "des expressions ; une variable est relue à chaque tour, comme en Ormel.</li>\n"
    "<li>{KW:ET} et {KW:OU} évaluent leurs deux opérandes (<code>&amp;</code>, <code>|</code>).</li>\n"
    "<li>Les paramètres passent tous par adresse : l'appelant voit la valeur finale de chaque "
    "paramètre formel. Une fonction rend <code>Resultat</code>.</li>\n"
    "<li>Chaque appel de fonction est fait dans une instruction à lui, avant l'instruction qui "
    "utilise son résultat (rangé dans un temporaire), dans l'ordre du texte.</li>\n"
    "<li>{KW:LIRE} lit une ligne par donnée et la refuse comme l'exécuteur ; {KW:ECRIRE} écrit "
    "chaque valeur suivie de deux blancs, chaque constante suivie d'un blanc.</li>\n"
    "<li>Une erreur d'exécution arrête le programme avec le message de l'exécuteur et sa ligne, "
    "code de sortie 1.</li>\n</ul>",
    "<ul>\n<li>{KW:SI}, {KW:TANTQUE} and {KW:POUR} become <code>if</code>, <code>while</code> "
    "and <code>for</code>. The bound and the step of a {KW:POUR} are computed once when they are "
    "expressions; a variable is read again at every turn, as in Ormel.</li>\n"
    "<li>{KW:ET} and {KW:OU} evaluate both operands (<code>&amp;</code>, <code>|</code>).</li>\n"
    "<li>Every parameter is passed by address: the caller sees the final value of each formal "
    "parameter. A function returns <code>Resultat</code>.</li>\n"
    "<li>Each function call runs in a statement of its own, before the statement that uses its "
    "result (kept in a temporary), in the order of the text.</li>\n"
    "<li>{KW:LIRE} reads one line per datum and refuses it as the executer does; {KW:ECRIRE} "
    "writes each value followed by two blanks, each constant followed by one.</li>\n"
    "<li>A run-time error stops the program with the executer's message and its line, exit "
    "code 1.</li>\n</ul>",
    "<ul>\n<li>تصبح {KW:SI} و {KW:TANTQUE} و {KW:POUR} : <code>if</code> و <code>while</code> و "
    "<code>for</code>. يحسب حد {KW:POUR} وخطوته مرة واحدة إن كانا عبارتين ؛ وتعاد قراءة "
    "المتغير في كل دورة كما في أورمل.</li>\n"
    "<li>يقيم {KW:ET} و {KW:OU} طرفيهما (<code>&amp;</code>، <code>|</code>).</li>\n"
    "<li>تمرر كل الوسائط بالعنوان : يرى المستدعي القيمة النهائية لكل وسيط شكلي. وترجع الدالة "
    "<code>Resultat</code>.</li>\n"
    "<li>ينفذ كل استدعاء دالة في تعليمة خاصة به قبل التعليمة التي تستعمل نتيجته (في مؤقت) "
    "بترتيب النص.</li>\n"
    "<li>يقرأ {KW:LIRE} سطرا لكل معطى ويرفضه كما يفعل المنفذ ؛ ويكتب {KW:ECRIRE} كل قيمة "
    "متبوعة بفراغين وكل ثابت متبوعا بفراغ.</li>\n"
    "<li>يوقف خطأ التنفيذ البرنامج برسالة المنفذ وسطرها، ورمز الخروج 1.</li>\n</ul>",
)

MACHINES_TITLE = ("Les machines abstraites", "Abstract machines", "الآلات المجردة")
MACHINES = (
    "Chaque opération utilisée devient une routine numérotée par son type : "
    "<code>Allouer_1</code>, <code>Aff_val_1</code>, <code>Valeur_1</code>, "
    "<code>Empiler_3</code>... Elle vérifie ce que vérifie l'exécuteur (un pointeur "
    "<code>NIL</code>, un maillon libéré, une pile ou une file vide, un indice hors bornes) et "
    "s'arrête avec son message. {KW:CREER_ARB} et {KW:CREER_ARM} insèrent chaque valeur par sa "
    "clé (la valeur, ou le premier champ d'une structure) ; un double est laissé de côté avec "
    "l'avertissement de l'exécuteur. Les fichiers ont le format de l'exécuteur : un fichier "
    "écrit par l'un se lit par l'autre.",
    "Each operation in use becomes a routine numbered by its type: <code>Allouer_1</code>, "
    "<code>Aff_val_1</code>, <code>Valeur_1</code>, <code>Empiler_3</code>... It checks what "
    "the executer checks (a <code>NIL</code> pointer, a released cell, an empty stack or queue, "
    "an index out of bounds) and stops with its message. {KW:CREER_ARB} and {KW:CREER_ARM} "
    "insert each value by its key (the value, or a structure's first field); a double is left "
    "out with the executer's warning. Files have the executer's format: a file written by one "
    "is read by the other.",
    "تصبح كل عملية مستعملة روتينا مرقما بنوعه : <code>Allouer_1</code>، <code>Aff_val_1</code>، "
    "<code>Valeur_1</code>، <code>Empiler_3</code>... ويتحقق مما يتحقق منه المنفذ (مؤشر "
    "<code>NIL</code>، خلية محررة، كومة أو صف فارغ، دليل خارج الحدود) ويتوقف برسالته. "
    "يدرج {KW:CREER_ARB} و {KW:CREER_ARM} كل قيمة بمفتاحها (القيمة أو الحقل الأول للبنية) ؛ "
    "ويترك المكرر مع تنبيه المنفذ. للملفات صيغة المنفذ : الملف الذي يكتبه أحدهما يقرؤه الآخر.",
)

ROUTINES_TITLE = ("Les routines d'exécution", "Run-time routines", "روتينات التنفيذ")
ROUTINES_INTRO = (
    "Le programme n'utilise que la bibliothèque standard du C. Les routines suivantes sont "
    "écrites en tête quand il en a besoin.",
    "The program uses only the C standard library. The following routines are written at its "
    "top when it needs them.",
    "لا يستعمل البرنامج إلا المكتبة المعيارية لـ C. وتكتب الروتينات التالية في أوله عند الحاجة.",
)
ROUTINE_HEAD = (("Routine", "Rôle"), ("Routine", "Role"), ("الروتين", "الدور"))
# (C name, role in the three languages)
ROUTINES = [
    ("Erreur_execution", ("arrêt sur une erreur d'exécution", "stops on a run-time error",
                          "التوقف عند خطأ تنفيذ")),
    ("Erreur_lecture", ("arrêt sur une donnée refusée", "stops on a refused datum",
                        "التوقف عند معطى مرفوض")),
    ("Allocation", ("une zone mise à zéro, ou l'arrêt faute de mémoire",
                    "a zeroed block, or a stop for want of memory",
                    "منطقة مصفرة أو التوقف لنقص الذاكرة")),
    ("Lire_ent, Lire_bool, Lire_car, Lire_ch", ("{KW:LIRE} d'une valeur", "{KW:LIRE} of a value",
                                                "{KW:LIRE} لقيمة")),
    ("Ecrire_ent, Ecrire_bool, Ecrire_car, Ecrire_ch, Ecrire_cst, Ecrire_fin",
     ("{KW:ECRIRE} d'une valeur, d'une constante, la fin de ligne",
      "{KW:ECRIRE} of a value, of a constant, the line end",
      "{KW:ECRIRE} لقيمة أو ثابت ونهاية السطر")),
    ("Concat_ch, Comparer_ch, Ch_car, Car_ch",
     ("chaînes : concaténation, comparaison, conversions avec un caractère",
      "strings: concatenation, comparison, conversions with a character",
      "السلاسل : الوصل والمقارنة والتحويل مع محرف")),
    ("Div_ent, Mod_ent, Exp_ent, Min_ent, Max_ent",
     ("/, {KW:MOD}, {KW:EXP}, {KW:MIN}, {KW:MAX}", "/, {KW:MOD}, {KW:EXP}, {KW:MIN}, {KW:MAX}",
      "/، {KW:MOD}، {KW:EXP}، {KW:MIN}، {KW:MAX}")),
    ("Longchaine_ch, Caract_ch, Aleanombre_ent, Aleachaine_ch",
     ("{KW:LONGCHAINE}, {KW:CARACT}, {KW:ALEANOMBRE}, {KW:ALEACHAINE}",
      "{KW:LONGCHAINE}, {KW:CARACT}, {KW:ALEANOMBRE}, {KW:ALEACHAINE}",
      "{KW:LONGCHAINE}، {KW:CARACT}، {KW:ALEANOMBRE}، {KW:ALEACHAINE}")),
    ("Trop_profond", ("une récursion sans fin s'arrête faute de mémoire",
                      "an endless recursion stops for want of memory",
                      "التكرار الذاتي بلا نهاية يتوقف لنقص الذاكرة")),
    ("Fic_ouvrir, Fic_fermer, Fic_prendre_..., Fic_mettre_..., Fic_entete_..., Fic_finfich, "
     "Fic_alloc_bloc",
     ("la machine des fichiers", "the file machine", "آلة الملفات")),
]

CONTRACT_TITLE = ("Ce que le programme garantit", "What the program guarantees", "ما يضمنه البرنامج")
CONTRACT = (
    "Pour un algorithme qui se termine normalement dans l'exécuteur, le programme écrit les "
    "mêmes lignes. Sont exclus : {KW:ALEANOMBRE} et {KW:ALEACHAINE} (le hasard diffère), une "
    "variable écrite ou utilisée sans valeur (en C elle vaut 0, un blanc ou une chaîne vide), un "
    "calcul qui dépasse 32 bits. Une construction que le traducteur ne sait pas traduire donne "
    "le message « Construction non traduite » et sa ligne, sans programme : un arbre de "
    "recherche créé à partir d'une variable structure qui change ensuite (l'exécuteur garde la "
    "variable elle-même), un tableau de plus d'un million d'éléments, une fonction annoncée "
    "puis écrite comme une action.",
    "For an algorithm that ends normally in the executer, the program writes the same lines. "
    "Left out: {KW:ALEANOMBRE} and {KW:ALEACHAINE} (chance differs), a variable written or used "
    "without a value (in C it holds 0, a blank or an empty string), a computation that "
    "overflows 32 bits. A construct the translator cannot translate gives the message "
    "\"Construct not translated\" and its line, and no program: a search tree created from a "
    "structure variable that changes later (the executer keeps the variable itself), an array "
    "of more than a million elements, a function announced and then written as an action.",
    "لخوارزمية تنتهي بشكل عادي في المنفذ يكتب البرنامج نفس الأسطر. ويستثنى : {KW:ALEANOMBRE} "
    "و {KW:ALEACHAINE} (الصدفة تختلف)، ومتغير يكتب أو يستعمل بلا قيمة (قيمته في C صفر أو "
    "فراغ أو سلسلة فارغة)، وحساب يتجاوز 32 بت. البناء الذي لا يعرف المترجم ترجمته يعطي رسالة "
    "« بنية غير مترجمة » مع سطره ولا برنامج : شجرة بحث تنشأ من متغير بنية يتغير بعد ذلك (المنفذ يحتفظ بالمتغير "
    "نفسه)، جدول بأكثر من مليون عنصر، دالة معلنة ثم مكتوبة كإجراء.",
)

EXAMPLES_TITLE = ("Exemples", "Examples", "أمثلة")
EXAMPLES_INTRO = (
    "Traduits en C, ces algorithmes écrivent les valeurs que montre l'écran d'exécution, une "
    "ligne par {KW:ECRIRE}, comme les résultats de l'exécuteur.",
    "Translated into C, these algorithms write the values the execution screen shows, one line "
    "per {KW:ECRIRE}, as the executer's results hold them.",
    "بعد ترجمتها إلى C تكتب هذه الخوارزميات القيم التي تعرضها شاشة التنفيذ، سطرا لكل "
    "{KW:ECRIRE} كما في نتائج المنفذ.",
)
SAMPLES = [
    "SOIT\n   L UN POINTEUR VERS UNE LISTE DE ENTIERS;\n   SOMME UNE FONCTION(ENTIER);\n"
    "DEBUT\n   CREER_LISTE(L, [4, 5, 6]);\n   ECRIRE(VALEUR(SUIVANT(L)), SOMME(L), L = NIL)\nFIN\n"
    "FONCTION SOMME(P) : ENTIER\nSOIT\n   P UN POINTEUR VERS UNE LISTE DE ENTIERS;\nDEBUT\n"
    "   SOMME := 0;\n   TANTQUE P <> NIL :\n      SOMME := SOMME + VALEUR(P);\n"
    "      P := SUIVANT(P)\n   FTQ\nFIN\n",
    "SOIT\n   F UN FICHIER DE ENTIER ENTETE (ENTIER) BUFFER B;\n   I UN ENTIER;\nDEBUT\n"
    "   OUVRIR(F, 'carres', 'N');\n   POUR I := 1, 4\n      B := I * I;\n      ECRIRESEQ(F, B)\n"
    "   FPOUR;\n   AFF_ENTETE(F, 1, ALLOC_BLOC(F) - 1);\n   FERMER(F);\n"
    "   OUVRIR(F, 'carres', 'A');\n   LIREDIR(F, B, 3);\n   ECRIRE(ENTETE(F, 1), B);\n"
    "   FERMER(F)\nFIN\n",
]


def english_routine_names(text, keyword_rows):
    """The routine names as the editor's English rewriting leaves them."""
    def capitalised(word):
        return word[:1] + word[1:].lower()
    for row in keyword_rows:
        text = text.replace(capitalised(row[0]) + "_", capitalised(row[1]) + "_")
    return text.replace("Aff_struct", "Ass_struct").replace("Champ", "Field")


def render(page, lang, i, fill, sample_html, keyword_rows):
    """The body of a translation page (this one or another module with the same tables) in the
    language of index i (0 French, 1 English, 2 Arabic)."""
    def name(text):
        return text if i == 0 else english_routine_names(text, keyword_rows)

    out = f"<p>{page.INTRO[i]}</p>\n"
    out += f'<h2 id="names">{page.NAMES_TITLE[i]}</h2>\n<p>{name(page.NAMES[i])}</p>\n'
    out += (f'<h2 id="types">{page.TYPES_TITLE[i]}</h2>\n<table>\n'
            f"<tr><th>Ormel</th><th>{page.TARGET}</th></tr>\n")
    out += "".join(f"<tr><td>{fill(ormel, lang)}</td><td>{name(forms[i])}</td></tr>\n"
                   for ormel, forms in page.TYPES)
    out += "</table>\n"
    out += (f'<h2 id="statements">{page.STATEMENTS_TITLE[i]}</h2>\n'
            f"{fill(page.STATEMENTS[i], lang)}\n")
    out += (f'<h2 id="machines">{page.MACHINES_TITLE[i]}</h2>\n'
            f"<p>{fill(name(page.MACHINES[i]), lang)}</p>\n")
    out += (f'<h2 id="routines">{page.ROUTINES_TITLE[i]}</h2>\n<p>{page.ROUTINES_INTRO[i]}</p>\n'
            f"<table>\n<tr><th>{page.ROUTINE_HEAD[i][0]}</th>"
            f"<th>{page.ROUTINE_HEAD[i][1]}</th></tr>\n")
    out += "".join(f"<tr><td><code>{name(routine)}</code></td><td>{fill(role[i], lang)}</td>"
                   "</tr>\n" for routine, role in page.ROUTINES)
    out += "</table>\n"
    out += (f'<h2 id="contract">{page.CONTRACT_TITLE[i]}</h2>\n'
            f"<p>{fill(page.CONTRACT[i], lang)}</p>\n")
    out += (f'<h2 id="examples">{page.EXAMPLES_TITLE[i]}</h2>\n'
            f"<p>{fill(page.EXAMPLES_INTRO[i], lang)}</p>\n")
    for sample in page.SAMPLES:
        out += sample_html(sample, lang)
    return out


def body(lang, i, fill, sample_html, keyword_rows):
    """The page body in the language of index i (0 French, 1 English, 2 Arabic)."""
    return render(sys.modules[__name__], lang, i, fill, sample_html, keyword_rows)
