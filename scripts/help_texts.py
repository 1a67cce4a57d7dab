"""Fixed texts of the help pages in French, English and Arabic, for scripts/make_help.py."""

LANGUAGE_NAME = {"Fr": "Français", "An": "English", "Ar": "العربية"}

NAV = [
    ("general", ("Aide générale", "General help", "المساعدة العامة")),
    ("ormel", ("Le langage Ormel", "The Ormel language", "لغة أورمل")),
    ("keywords", ("Mots-clés Fr / An / Ar", "Keywords En / Fr / Ar", "الكلمات المفتاحية")),
    ("errors", ("Messages d'erreur", "Error messages", "رسائل الأخطاء")),
    ("tesmir", ("Tesmir", "Tesmir", "تسمير")),
    ("pascal", ("Vers Pascal", "To Pascal", "نحو باسكال")),
    ("c", ("Vers C", "To C", "نحو C")),
]

ERRORS_FILE = ("erreurs.htm", "errors.htm", "errors_arabic.htm")

SCREEN = ("Écran d'exécution :", "Execution screen:", "شاشة التنفيذ:")
OPERATION = ("Opération", "Operation", "العملية")
MEANING = ("Effet", "Effect", "الأثر")
STANDARD_TITLE = ("Fonctions standard", "Standard functions", "الدوال القياسية")

REFERENCE_INTRO = (
    "Ormel est le langage algorithmique du cours de structures de données. Chaque exemple de "
    "cette page s'exécute tel quel : copiez-le dans l'éditeur et lancez-le.",
    "Ormel is the algorithmic language of the data-structures course. Every example on this page "
    "runs as it is: copy it into the editor and run it.",
    "أورمل هي اللغة الخوارزمية لمقرر هياكل المعطيات. كل مثال في هذه الصفحة ينفذ كما هو: انسخه "
    "في المحرر ونفذه.",
)

KEYWORDS_INTRO = (
    "Les 133 mots-clés d'Ormel dans les trois versions. L'éditeur convertit un algorithme d'une "
    "version à l'autre mot à mot ; les textes et les commentaires ne changent pas.",
    "The 133 keywords of Ormel in the three versions. The editor converts an algorithm from one "
    "version to another word by word; texts and comments do not change.",
    "الكلمات المفتاحية الـ 133 لأورمل في النسخ الثلاث. يحول المحرر الخوارزمية من نسخة إلى أخرى "
    "كلمة بكلمة ولا تتغير النصوص والتعليقات.",
)

ERRORS_INTRO = (
    "Le compilateur s'arrête à la première erreur : la ligne est sélectionnée dans l'éditeur et "
    "le message s'affiche. Une erreur d'exécution arrête l'algorithme à la ligne indiquée.",
    "The compiler stops at the first error: the line is selected in the editor and the message "
    "is shown. A run-time error stops the algorithm at the line shown.",
    "يتوقف المترجم عند أول خطأ: يحدد السطر في المحرر وتظهر الرسالة. خطأ التنفيذ يوقف الخوارزمية "
    "عند السطر المشار إليه.",
)

ERROR_KINDS = {
    "lexical": ("Erreurs lexicales", "Lexical errors", "الأخطاء المعجمية"),
    "syntax": ("Erreurs de syntaxe", "Syntax errors", "الأخطاء النحوية"),
    "semantic": ("Erreurs sémantiques", "Semantic errors", "الأخطاء الدلالية"),
    "run": ("Erreurs d'exécution", "Run-time errors", "أخطاء التنفيذ"),
}

COLUMNS = (("N°", "No.", "الرقم"), ("Message", "Message", "الرسالة"),
           ("Cause habituelle", "Usual cause", "السبب المعتاد"))

ERRORS_OTHER = (
    "Deux autres arrêts : « Erreur dans une lecture » quand une donnée tapée ne convient pas "
    "(un entier avec un signe ou des lettres, un booléen autre que Vrai/Faux), et "
    "« **** Exécution interrompue !!! » quand l'exécution est arrêtée en fermant sa fenêtre.",
    "Two other stops: \"Error in a reading\" when a value typed does not fit (an integer with a "
    "sign or letters, a boolean other than True/False), and \"**** Run interrupted !!!\" when the "
    "run is stopped by closing its window.",
    "توقفان آخران: خطأ في القراءة عندما لا تناسب القيمة المكتوبة (عدد بإشارة أو بحروف)، "
    "وإيقاف التشغيل عند غلق نافذة التنفيذ.",
)

GENERAL = (
    """<ul class="toc">
<li><a href="#editeur">L'éditeur</a></li><li><a href="#execution">Exécuter</a></li>
<li><a href="#simulation">Simuler et pas à pas</a></li><li><a href="#conversion">Convertir</a></li>
<li><a href="#traduction">Traduire vers Pascal ou C</a></li><li><a href="#exemples">Exemples</a></li>
</ul>
<h2 id="editeur">L'éditeur</h2>
<p>La fenêtre principale contient le texte de l'algorithme, numéroté ligne par ligne ; la barre
d'état montre la ligne et la colonne du curseur. La version du langage (français, anglais ou
arabe) se choisit au démarrage ; la version arabe a sa propre fenêtre, de droite à gauche.</p>
<table>
<tr><th>Commande</th><th>Touche</th><th>Effet</th></tr>
<tr><td>Nouveau, Ouvrir, Enregistrer</td><td>Ctrl+N, Ctrl+O, Ctrl+S</td><td>fichiers d'algorithmes (.alg)</td></tr>
<tr><td>Imprimer</td><td>Ctrl+P</td><td>imprime le texte (ou l'enregistre en PDF)</td></tr>
<tr><td>Annuler, Copier, Coller, Couper</td><td>Ctrl+Z, Ctrl+C, Ctrl+V, Ctrl+X</td><td>édition</td></tr>
<tr><td>Chercher, Remplacer, Ligne N</td><td>Ctrl+F, Ctrl+R, Ctrl+L</td><td>recherche dans le texte</td></tr>
<tr><td>Indenter</td><td>Alt+I</td><td>remet en forme l'algorithme (décalage et majuscules des options)</td></tr>
<tr><td>Langage Ormel, Aide générale</td><td>F1, F2</td><td>ces pages d'aide</td></tr>
</table>
<p>Les boutons de gauche règlent la couleur du crayon, le fond et la taille des caractères ; ces
choix sont gardés d'une séance à l'autre.</p>
<h2 id="execution">Exécuter</h2>
<p>Le bouton Exécuter (Alt+X) compile l'algorithme puis l'exécute. En cas
d'erreur, la ligne fautive est sélectionnée et le message s'affiche (voir
<a href="{LINK:errors}">les messages d'erreur</a>). Sinon l'écran d'exécution montre ce
qu'écrit l'algorithme et demande les données de chaque LIRE. Les fichiers de l'algorithme sont
créés dans son dossier. Après l'exécution, les boutons Données et Résultats montrent ce qui a été
lu et écrit.</p>
<h2 id="simulation">Simuler et pas à pas</h2>
<p>Le bouton Simuler (Alt+S) exécute en gardant une trace de chaque instruction : valeurs
affectées, maillons et noeuds créés, entrées et sorties de boucles. Les options fixent un nombre
maximal de tours de boucle tracés. Le bouton Trace (Alt+T) ouvre ensuite la fenêtre de simulation
pas à pas : à gauche l'algorithme, l'instruction courante sélectionnée ; à droite ce qu'elle a
fait.</p>
<table>
<tr><th>Commande</th><th>Touche</th></tr>
<tr><td>Pas suivant</td><td>F9</td></tr>
<tr><td>Sortie de la boucle courante</td><td>Ctrl+F9</td></tr>
<tr><td>Sortie du module courant</td><td>Ctrl+F7</td></tr>
<tr><td>Recommencer, Arrêter, Imprimer</td><td>boutons de la fenêtre</td></tr>
</table>
<h2 id="conversion">Convertir</h2>
<p>Un algorithme s'écrit avec les mots-clés français, anglais ou arabes (voir
<a href="{LINK:keywords}">la table des mots-clés</a>). Le bouton de conversion le réécrit dans une
autre version : les mots-clés changent, les noms sont gardés (ou translittérés vers ou depuis
l'alphabet arabe), les textes et commentaires ne changent pas. Avant une traduction, la fenêtre
de renommage propose un nom latin pour chaque nom arabe.</p>
<h2 id="traduction">Traduire vers Pascal ou C</h2>
<p>Les boutons « Vers PASCAL » et « Vers C » vérifient d'abord l'algorithme, puis montrent le
programme obtenu dans une fenêtre d'où l'on peut l'enregistrer, le copier ou l'imprimer. Voir
<a href="{LINK:pascal}">la traduction en Pascal</a> et <a href="{LINK:c}">la traduction en C</a>.</p>
<h2 id="exemples">Exemples</h2>
<p>Le dialogue Ouvrir commence dans le dossier des exemples de votre langue : bonjour, lecture et
écriture, boucles, actions et fonctions, récursivité, chaînes, tableaux, structures, chaque
machine abstraite, fichiers, et quelques exercices classiques (tri, recherche, simulation de file,
parcours d'arbre). Enregistrez vos modifications ailleurs pour garder l'original.</p>""",
    """<ul class="toc">
<li><a href="#editeur">The editor</a></li><li><a href="#execution">Running</a></li>
<li><a href="#simulation">Simulation and step by step</a></li><li><a href="#conversion">Converting</a></li>
<li><a href="#traduction">Translating to Pascal or C</a></li><li><a href="#exemples">Examples</a></li>
</ul>
<h2 id="editeur">The editor</h2>
<p>The main window holds the text of the algorithm, numbered line by line; the status bar shows
the caret's line and column. The language version (French, English or Arabic) is chosen at
start; the Arabic version has its own right-to-left window.</p>
<table>
<tr><th>Command</th><th>Key</th><th>Effect</th></tr>
<tr><td>New, Open, Save</td><td>Ctrl+N, Ctrl+O, Ctrl+S</td><td>algorithm files (.alg)</td></tr>
<tr><td>Print</td><td>Ctrl+P</td><td>prints the text (or saves it as PDF)</td></tr>
<tr><td>Undo, Copy, Paste, Cut</td><td>Ctrl+Z, Ctrl+C, Ctrl+V, Ctrl+X</td><td>editing</td></tr>
<tr><td>Find, Replace, Line N</td><td>Ctrl+F, Ctrl+R, Ctrl+L</td><td>searching the text</td></tr>
<tr><td>Indent</td><td>Alt+I</td><td>lays the algorithm out again (step and capitals from the options)</td></tr>
<tr><td>Ormel language, General help</td><td>F1, F2</td><td>these help pages</td></tr>
</table>
<p>The buttons on the left set the pencil colour, the background and the font size; these
choices are kept from one session to the next.</p>
<h2 id="execution">Running</h2>
<p>The Execute button (Alt+X) compiles the algorithm and runs it. On an error, the
faulty line is selected and the message shown (see <a href="{LINK:errors}">the error
messages</a>). Otherwise the execution screen shows what the algorithm writes and asks for the
data of each READ. Files the algorithm opens are made in its folder. After the run, the Data and
Results buttons show what was read and written.</p>
<h2 id="simulation">Simulation and step by step</h2>
<p>The Simulate button (Alt+S) runs the algorithm keeping a trace of every statement: values
assigned, cells and nodes created, loops entered and left. The options set the largest number of
loop turns traced. The Trace button (Alt+T) then opens the step-by-step window: on the left the
algorithm with the current statement selected, on the right what it did.</p>
<table>
<tr><th>Command</th><th>Key</th></tr>
<tr><td>Next step</td><td>F9</td></tr>
<tr><td>Leave the current loop</td><td>Ctrl+F9</td></tr>
<tr><td>Leave the current module</td><td>Ctrl+F7</td></tr>
<tr><td>Restart, Stop, Print</td><td>buttons of the window</td></tr>
</table>
<h2 id="conversion">Converting</h2>
<p>An algorithm is written with the French, English or Arabic keywords (see <a
href="{LINK:keywords}">the keyword table</a>). The conversion button rewrites it in another
version: keywords change, names are kept (or transliterated to or from the Arabic alphabet),
texts and comments do not change. Before a translation, the renaming window proposes a Latin
name for each Arabic name.</p>
<h2 id="traduction">Translating to Pascal or C</h2>
<p>The "To PASCAL" and "To C" buttons first check the algorithm, then show the program obtained
in a window from which it can be saved, copied or printed. See <a href="{LINK:pascal}">the
translation to Pascal</a> and <a href="{LINK:c}">the translation to C</a>.</p>
<h2 id="exemples">Examples</h2>
<p>The Open dialog starts in the examples folder of your language: hello, reading and writing,
loops, actions and functions, recursion, strings, arrays, structures, every abstract machine,
files, and a few classic exercises (sort, search, queue simulation, tree traversal). Save your
changes elsewhere to keep the original.</p>""",
    """<ul class="toc">
<li><a href="#editeur">المحرر</a></li><li><a href="#execution">التنفيذ</a></li>
<li><a href="#simulation">المحاكاة خطوة بخطوة</a></li><li><a href="#conversion">التحويل</a></li>
<li><a href="#traduction">الترجمة إلى باسكال أو C</a></li><li><a href="#exemples">الأمثلة</a></li>
</ul>
<h2 id="editeur">المحرر</h2>
<p>تحوي النافذة الرئيسية نص الخوارزمية مرقما سطرا سطرا، ويظهر شريط الحالة سطر المؤشر وعموده.
تختار نسخة اللغة عند البدء، وللنسخة العربية نافذتها الخاصة من اليمين إلى اليسار.</p>
<table>
<tr><th>الأمر</th><th>المفتاح</th><th>الأثر</th></tr>
<tr><td>جديد، فتح، حفظ</td><td>Ctrl+N، Ctrl+O، Ctrl+S</td><td>ملفات الخوارزميات (.alg)</td></tr>
<tr><td>طباعة</td><td>Ctrl+P</td><td>يطبع النص أو يحفظه PDF</td></tr>
<tr><td>تراجع، نسخ، لصق، قص</td><td>Ctrl+Z، Ctrl+C، Ctrl+V، Ctrl+X</td><td>التحرير</td></tr>
<tr><td>بحث، استبدال، السطر رقم</td><td>Ctrl+F، Ctrl+R، Ctrl+L</td><td>البحث في النص</td></tr>
<tr><td>لغة أورمل، المساعدة العامة</td><td>F1، F2</td><td>صفحات المساعدة هذه</td></tr>
</table>
<h2 id="execution">التنفيذ</h2>
<p>زر التنفيذ يترجم الخوارزمية ثم ينفذها. عند الخطأ يحدد السطر المعني وتظهر الرسالة
(انظر <a href="{LINK:errors}">رسائل الأخطاء</a>)، وإلا تعرض شاشة التنفيذ ما تكتبه الخوارزمية
وتطلب معطيات كل قراءة. تنشأ ملفات الخوارزمية في مجلدها. بعد التنفيذ يعرض زرا المعطيات والنتائج
ما قرئ وما كتب.</p>
<h2 id="simulation">المحاكاة خطوة بخطوة</h2>
<p>زر المحاكاة ينفذ الخوارزمية مع أثر لكل تعليمة: القيم المسندة والخلايا والعقد المنشأة ودخول
الحلقات والخروج منها. ثم يفتح زر الأثر نافذة المحاكاة خطوة بخطوة: الخوارزمية على جانب والتعليمة
الحالية محددة، وما فعلته على الجانب الآخر. F9 للخطوة التالية، Ctrl+F9 للخروج من الحلقة الحالية،
Ctrl+F7 للخروج من الوحدة الحالية.</p>
<h2 id="conversion">التحويل</h2>
<p>تكتب الخوارزمية بالكلمات المفتاحية الفرنسية أو الإنجليزية أو العربية (انظر
<a href="{LINK:keywords}">جدول الكلمات المفتاحية</a>). زر التحويل يعيد كتابتها في نسخة أخرى: تتغير
الكلمات المفتاحية وتنقل الأسماء حرفيا بين الأبجديتين ولا تتغير النصوص والتعليقات. قبل الترجمة
تقترح نافذة إعادة التسمية اسما لاتينيا لكل اسم عربي.</p>
<h2 id="traduction">الترجمة إلى باسكال أو C</h2>
<p>يتحقق الزران من الخوارزمية أولا ثم يعرضان البرنامج الناتج في نافذة يمكن منها حفظه أو نسخه
أو طباعته. انظر <a href="{LINK:pascal}">الترجمة إلى باسكال</a> و
<a href="{LINK:c}">الترجمة إلى C</a>.</p>
<h2 id="exemples">الأمثلة</h2>
<p>يبدأ حوار الفتح في مجلد أمثلة لغتك: القراءة والكتابة والحلقات والإجراءات والعودية والسلاسل
والجداول والبنى وكل آلة مجردة والملفات وتمارين كلاسيكية (ترتيب وبحث ومحاكاة صف وتجوال شجرة).</p>""",
)

TESMIR = (
    """<p><b>Tesmir</b> est un environnement pour apprendre l'algorithmique et les structures de
données avec le langage Ormel. On y écrit un algorithme en français, en anglais ou en arabe, on
l'exécute, on le suit pas à pas en voyant évoluer les listes, piles, files, arbres et fichiers,
puis on le traduit en Pascal ou en C.</p>
<ul>
<li><a href="{LINK:general}">Aide générale</a> : les fenêtres et les commandes.</li>
<li><a href="{LINK:ormel}">Le langage Ormel</a> : la référence, avec des exemples qui s'exécutent.</li>
<li><a href="{LINK:keywords}">La table des mots-clés</a> dans les trois langues.</li>
<li><a href="{LINK:errors}">Les messages d'erreur</a> et leurs causes.</li>
<li><a href="{LINK:pascal}">Vers Pascal</a> et <a href="{LINK:c}">vers C</a>.</li>
</ul>
<p>Pour commencer : ouvrez l'exemple Bonjour, lancez-le avec Exécuter, puis simulez-le et suivez-le
avec F9.</p>""",
    """<p><b>Tesmir</b> is an environment for learning algorithms and data structures with the Ormel
language. You write an algorithm in French, English or Arabic, run it, follow it step by step
watching lists, stacks, queues, trees and files change, then translate it to Pascal or C.</p>
<ul>
<li><a href="{LINK:general}">General help</a>: the windows and the commands.</li>
<li><a href="{LINK:ormel}">The Ormel language</a>: the reference, with examples that run.</li>
<li><a href="{LINK:keywords}">The keyword table</a> in the three languages.</li>
<li><a href="{LINK:errors}">The error messages</a> and their causes.</li>
<li><a href="{LINK:pascal}">To Pascal</a> and <a href="{LINK:c}">to C</a>.</li>
</ul>
<p>To start: open the Hello example, run it with Execute, then simulate it and follow it with
F9.</p>""",
    """<p><b>تسمير</b> بيئة لتعلم الخوارزميات وهياكل المعطيات بلغة أورمل: تكتب الخوارزمية
بالعربية أو الفرنسية أو الإنجليزية، وتنفذها، وتتابعها خطوة بخطوة وأنت ترى القوائم والأكوام
والصفوف والأشجار والملفات تتغير، ثم تترجمها إلى باسكال أو C.</p>
<ul>
<li><a href="{LINK:general}">المساعدة العامة</a>: النوافذ والأوامر.</li>
<li><a href="{LINK:ormel}">لغة أورمل</a>: المرجع مع أمثلة قابلة للتنفيذ.</li>
<li><a href="{LINK:keywords}">جدول الكلمات المفتاحية</a> باللغات الثلاث.</li>
<li><a href="{LINK:errors}">رسائل الأخطاء</a> وأسبابها.</li>
<li><a href="{LINK:pascal}">نحو باسكال</a> و <a href="{LINK:c}">نحو C</a>.</li>
</ul>
<p>للبدء: افتح مثال مرحبا ونفذه ثم حاكه وتابعه بـ F9.</p>""",
)

PAGES = {
    "general": (NAV[0][1], GENERAL),
    "tesmir": (("Tesmir : présentation", "Tesmir: presentation", "تسمير: تقديم"), TESMIR),
}

STYLE = """/* One style sheet for every help page. */
body { font-family: "DejaVu Sans", "Liberation Sans", "Noto Sans Arabic", sans-serif;
       max-width: 60em; margin: 0 auto; padding: 0 1em 2em; line-height: 1.45; color: #1a1a2e;
       background: #fdfdff; }
nav { padding: 0.6em 0; border-bottom: 2px solid #000040; margin-bottom: 1em; }
nav a { margin: 0 0.3em; }
nav .languages { float: right; }
[dir="rtl"] nav .languages { float: left; }
h1 { color: #000040; font-size: 1.6em; }
h2 { color: #000040; border-bottom: 1px solid #9f9fff; margin-top: 1.8em; }
a { color: #0000c0; }
code, pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
pre { background: #dbf0fb; border: 1px solid #9f9fff; padding: 0.6em; overflow-x: auto; }
pre.output { background: #ffffe0; border-color: #c8c890; }
pre.ormel { direction: ltr; text-align: left; }
[dir="rtl"] pre.ormel { direction: rtl; text-align: right; }
p.label { margin: 0.2em 0; font-size: 0.9em; color: #404060; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #9f9fff; padding: 0.25em 0.6em; vertical-align: top; text-align: start; }
th { background: #e1e1ff; }
td.message { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 0.9em; }
ul.toc { columns: 2; }
"""
