"""Content of the language reference page: sections in French, English and Arabic.

Code samples are written with French keywords; scripts/make_help.py converts them to the
page's keywords with ormel_convert and shows what the executer writes when they run.
Texts may name keywords as {KW:FRENCH}, replaced by the page's spelling of that keyword.
"""

# Each section: (anchor, (titles), (bodies), [samples]). A sample is French Ormel text.
SECTIONS = [
    ("lexique",
     ("Règles lexicales", "Lexical rules", "القواعد المعجمية"),
     ("""<p>Un algorithme est un texte. Les mots-clés et les noms s'écrivent sans distinction de
majuscules : <code>Debut</code>, <code>debut</code> et <code>DEBUT</code> sont le même mot.</p>
<ul>
<li>Un <b>nom</b> (identificateur) commence par une lettre, continue par des lettres, des chiffres
ou <code>_</code>, et a au plus 30 caractères. Pas de lettre accentuée hors des textes.</li>
<li>Un <b>nombre</b> est un entier écrit en chiffres (au plus 10 chiffres). Un nombre négatif
s'écrit avec le signe moins : <code>-5</code>.</li>
<li>Un <b>texte</b> s'écrit entre apostrophes : <code>'Bonjour'</code>. Une apostrophe dans un
texte se double : <code>'L''ami'</code>. Un texte d'un caractère est aussi un caractère.</li>
<li>Les <b>commentaires</b> s'écrivent entre <code>/*</code> et <code>*/</code> ou entre
<code>{</code> et <code>}</code>, sur une ou plusieurs lignes.</li>
<li>Une ligne a moins de 120 caractères. Le caractère <code>$</code> marque la fin du texte :
ne l'employez pas.</li>
</ul>""",
      """<p>An algorithm is a text. Keywords and names are written in any letter case:
<code>Begin</code>, <code>begin</code> and <code>BEGIN</code> are the same word.</p>
<ul>
<li>A <b>name</b> (identifier) starts with a letter, goes on with letters, digits or
<code>_</code>, and has at most 30 characters. No accented letters outside texts.</li>
<li>A <b>number</b> is an integer written in digits (at most 10 digits). A negative number is
written with the minus sign: <code>-5</code>.</li>
<li>A <b>text</b> is written between quotes: <code>'Hello'</code>. A quote inside a text is
doubled: <code>'It''s'</code>. A text of one character is also a character.</li>
<li><b>Comments</b> are written between <code>/*</code> and <code>*/</code> or between
<code>{</code> and <code>}</code>, on one or more lines.</li>
<li>A line has fewer than 120 characters. The character <code>$</code> marks the end of the
text: do not use it.</li>
</ul>""",
      """<p>الخوارزمية نص. تكتب الكلمات المفتاحية والأسماء كما تشاء، وفي النسخة العربية تكتب
الكلمات المفتاحية بالعربية كما في جدول التكافؤ.</p>
<ul>
<li><b>الاسم</b> (المعرف) يبدأ بحرف ويتبعه حروف أو أرقام أو <code>_</code>، وطوله 30 محرفا على
الأكثر.</li>
<li><b>العدد</b> صحيح يكتب بالأرقام (10 أرقام على الأكثر)، والعدد السالب يكتب بإشارة الناقص:
<code>-5</code>.</li>
<li><b>النص</b> يكتب بين علامتي اقتباس: <code>'مرحبا'</code>، وتضاعف علامة الاقتباس داخله.
النص ذو المحرف الواحد محرف أيضا.</li>
<li><b>التعليقات</b> تكتب بين <code>/*</code> و <code>*/</code> أو بين <code>{</code> و
<code>}</code> على سطر أو أكثر.</li>
<li>طول السطر أقل من 120 بايت (الحرف العربي بايتان). المحرف <code>$</code> يعني نهاية النص فلا
تستعمله.</li>
</ul>"""),
     []),
    ("structure",
     ("Structure d'un algorithme", "Outline of an algorithm", "هيكل الخوارزمية"),
     ("""<p>Un algorithme commence par ses déclarations ({KW:SOIT}), puis ses instructions entre
{KW:DEBUT} et {KW:FIN}. Les instructions sont séparées par <code>;</code>. Les actions et les
fonctions annoncées dans le {KW:SOIT} principal sont écrites après le {KW:FIN}, chacune avec ses
propres déclarations et son {KW:DEBUT} ... {KW:FIN}.</p>""",
      """<p>An algorithm starts with its declarations ({KW:SOIT}), then its statements between
{KW:DEBUT} and {KW:FIN}. Statements are separated by <code>;</code>. The actions and functions
announced in the main {KW:SOIT} are written after the {KW:FIN}, each with its own declarations and
its {KW:DEBUT} ... {KW:FIN}.</p>""",
      """<p>تبدأ الخوارزمية بتصريحاتها ({KW:SOIT}) ثم تعليماتها بين {KW:DEBUT} و {KW:FIN}،
وتفصل التعليمات بـ <code>؛</code>. الإجراءات والدوال المعلنة في {KW:SOIT} الرئيسي تكتب بعد
{KW:FIN}، لكل منها تصريحاتها و {KW:DEBUT} ... {KW:FIN} خاصة بها.</p>"""),
     ["SOIT\n   N, F DES ENTIERS;\nDEBUT\n   N := 5;\n   F := 1;\n   TQ N > 1\n"
      "      F := F * N;\n      N := N - 1\n   FTQ;\n   ECRIRE(F)\nFIN\n"]),
    ("declarations",
     ("Déclarations et types", "Declarations and types", "التصريحات والأنواع"),
     ("""<p>Une déclaration donne une liste de noms, puis {KW:UN}, {KW:UNE}, {KW:DES} ou
<code>:</code>, puis un type. Plusieurs déclarations se suivent, séparées par <code>;</code>.</p>
<table>
<tr><th>Type</th><th>Exemple</th></tr>
<tr><td>entier, booléen, caractère, chaîne</td><td><code>X UN ENTIER; B UN BOOLEEN; C UN CAR; S UNE CHAINE</code></td></tr>
<tr><td>vecteur, tableau (au plus 5 dimensions)</td><td><code>V UN VECTEUR(10) DE ENTIERS; M UN TABLEAU(3, 4) DE CAR</code></td></tr>
<tr><td>tableau dynamique</td><td><code>D UN TABLEAU(100) DYNAMIQUE DE ENTIERS</code></td></tr>
<tr><td>structure (champs numérotés 1, 2, ...)</td><td><code>E UNE STRUCTURE (CHAINE, ENTIER)</code>, <code>SD UNE STRUCTURE (CHAINE, ENTIER) DYNAMIQUE</code></td></tr>
<tr><td>liste, liste bidirectionnelle, arbre</td><td><code>L UN POINTEUR VERS UNE LISTE DE ENTIERS; A UN POINTEUR VERS UN ARB DE CHAINES; M UN POINTEUR VERS UN ARM(3) DE ENTIERS</code></td></tr>
<tr><td>pile, file d'attente</td><td><code>P UNE PILE DE CAR; F UNE FILE DE ENTIERS</code></td></tr>
<tr><td>fichier</td><td><code>F UN FICHIER DE (CHAINE, ENTIER) ENTETE (ENTIER) BUFFER B</code></td></tr>
<tr><td>action, fonction (programme principal seulement)</td><td><code>TRIER UNE ACTION; SOMME UNE FONCTION(ENTIER)</code></td></tr>
</table>
<p>Les éléments s'emboîtent : <code>UNE PILE DE LISTE DE ENTIERS</code>,
<code>UN VECTEUR(5) DE (ENTIER, CAR)</code>. Un tableau ou une structure statique existe dès sa
déclaration ; un objet DYNAMIQUE n'existe qu'après son allocation.</p>""",
      """<p>A declaration gives a list of names, then <code>:</code>,
then a type. Several declarations follow one another, separated by <code>;</code>.</p>
<table>
<tr><th>Type</th><th>Example</th></tr>
<tr><td>integer, boolean, character, string</td><td><code>X : INTEGER; B : BOOLEAN; C : CHAR; S : STRING</code></td></tr>
<tr><td>vector, array (at most 5 dimensions)</td><td><code>V : ARRAY(10) OF INTEGERS; M : ARRAY(3, 4) OF CHAR</code></td></tr>
<tr><td>dynamic array</td><td><code>D : ARRAY(100) DYNAMIC OF INTEGERS</code></td></tr>
<tr><td>structure (fields numbered 1, 2, ...)</td><td><code>E : STRUCTURE (STRING, INTEGER)</code>, <code>SD : STRUCTURE (STRING, INTEGER) DYNAMIC</code></td></tr>
<tr><td>list, bidirectional list, tree</td><td><code>L : POINTER TO LIST OF INTEGERS; A : POINTER TO BST OF STRINGS; M : POINTER TO MST(3) OF INTEGERS</code></td></tr>
<tr><td>stack, queue</td><td><code>P : STACK OF CHAR; F : QUEUE OF INTEGERS</code></td></tr>
<tr><td>file</td><td><code>F : FILE OF (STRING, INTEGER) HEADER (INTEGER) BUFFER B</code></td></tr>
<tr><td>action, function (main algorithm only)</td><td><code>SORT : ACTION; TOTAL : FUNCTION(INTEGER)</code></td></tr>
</table>
<p>Elements nest: <code>STACK OF LIST OF INTEGERS</code>, <code>ARRAY(5) OF (INTEGER, CHAR)</code>.
A static array or structure exists from its declaration on; a DYNAMIC object exists only after
its allocation.</p>""",
      """<p>التصريح قائمة أسماء ثم <code>:</code> ثم نوع، وتتتابع التصريحات مفصولة بـ <code>؛</code>.</p>
<table>
<tr><th>النوع</th><th>مثال</th></tr>
<tr><td>صحيح، منطيقي، محرف، سلسلة</td><td><code>س : صحيح؛ ب : منطيقي؛ ح : محرف؛ ن : سلسلة</code></td></tr>
<tr><td>جدول (5 أبعاد على الأكثر)</td><td><code>ج : جدول(3، 4) من صحاح</code></td></tr>
<tr><td>جدول ديناميكي</td><td><code>د : جدول(100) ديناميكي من صحاح</code></td></tr>
<tr><td>بنية (حقول مرقمة 1، 2، ...)</td><td><code>ط : بنية (سلسلة، صحيح)</code></td></tr>
<tr><td>قائمة، قائمة مزدوجة، شجرة</td><td><code>ق : مؤشر إلى قائمة من صحاح؛ ش : مؤشر إلى شجرة_بحث_ثنائية من صحاح</code></td></tr>
<tr><td>كومة، صف</td><td><code>ك : كومة من محرف؛ ص : صف من صحاح</code></td></tr>
<tr><td>ملف</td><td><code>م : ملف من (سلسلة، صحيح) صدر_ملف (صحيح) مخزن ب</code></td></tr>
<tr><td>إجراء، دالة (في البرنامج الرئيسي فقط)</td><td><code>ترتيب : إجراء؛ مجموع : دالة(صحيح)</code></td></tr>
</table>
<p>الجدول والبنية الساكنان موجودان منذ التصريح، أما الكائن الديناميكي فلا يوجد إلا بعد حجزه.</p>"""),
     ["SOIT\n   V UN VECTEUR(3) DE ENTIERS;\n   E UNE STRUCTURE (CHAINE, ENTIER);\nDEBUT\n"
      "   INIT_VECT(V, [4, 5, 6]);\n   INIT_STRUCT(E, ['abc', 7]);\n   ECRIRE(V);\n   ECRIRE(E)\nFIN\n"]),
    ("expressions",
     ("Expressions et priorités", "Expressions and precedence", "التعابير والأولويات"),
     ("""<p>Des plus liés aux moins liés :</p>
<table>
<tr><th>Niveau</th><th>Opérateurs</th><th>Types</th></tr>
<tr><td>1</td><td>{KW:NON} (ou <code>^</code>), parenthèses, appels de fonction</td><td>booléen</td></tr>
<tr><td>2</td><td><code>*</code> <code>/</code> (division entière) {KW:ET}</td><td>entier ; booléen pour {KW:ET}</td></tr>
<tr><td>3</td><td><code>+</code> <code>-</code> {KW:OU}, signe devant le premier terme</td><td>entier ; <code>+</code> colle aussi des chaînes et caractères ; booléen pour {KW:OU}</td></tr>
<tr><td>4</td><td><code>=</code> <code>&lt;&gt;</code> (ou <code>#</code>) <code>&lt;</code> <code>&lt;=</code> <code>&gt;</code> <code>&gt;=</code>, une seule comparaison par expression</td><td>deux opérandes du même type ; résultat booléen</td></tr>
</table>
<p>Donc <code>A + B * C</code> calcule d'abord <code>B * C</code>, et <code>NON A ET B</code>
s'applique à A seul. Les conditions composées demandent des parenthèses :
<code>(X &gt; 0) ET (X &lt; 10)</code>. Le reste de la division s'obtient avec
{KW:MOD}<code>(A, B)</code>. Un caractère et une chaîne se comparent et se collent librement. Une
liste ou un arbre se compare à {KW:NIL}.</p>""",
      """<p>From the most binding to the least:</p>
<table>
<tr><th>Level</th><th>Operators</th><th>Types</th></tr>
<tr><td>1</td><td>{KW:NON} (or <code>^</code>), parentheses, function calls</td><td>boolean</td></tr>
<tr><td>2</td><td><code>*</code> <code>/</code> (integer division) {KW:ET}</td><td>integer; boolean for {KW:ET}</td></tr>
<tr><td>3</td><td><code>+</code> <code>-</code> {KW:OU}, a sign before the first term</td><td>integer; <code>+</code> also joins strings and characters; boolean for {KW:OU}</td></tr>
<tr><td>4</td><td><code>=</code> <code>&lt;&gt;</code> (or <code>#</code>) <code>&lt;</code> <code>&lt;=</code> <code>&gt;</code> <code>&gt;=</code>, one comparison per expression</td><td>two operands of the same type; boolean result</td></tr>
</table>
<p>So <code>A + B * C</code> computes <code>B * C</code> first, and <code>NOT A AND B</code> applies
to A alone. Compound conditions need parentheses: <code>(X &gt; 0) AND (X &lt; 10)</code>. The
remainder comes from {KW:MOD}<code>(A, B)</code>. A character and a string compare and join
freely. A list or tree is compared with {KW:NIL}.</p>""",
      """<p>من الأقوى ارتباطا إلى الأضعف:</p>
<table>
<tr><th>المستوى</th><th>العوامل</th><th>الأنواع</th></tr>
<tr><td>1</td><td>{KW:NON} والأقواس واستدعاء الدوال</td><td>منطيقي</td></tr>
<tr><td>2</td><td><code>*</code> <code>/</code> (قسمة صحيحة) {KW:ET}</td><td>صحيح، ومنطيقي لـ {KW:ET}</td></tr>
<tr><td>3</td><td><code>+</code> <code>-</code> {KW:OU} والإشارة أمام الحد الأول</td><td>صحيح، و <code>+</code> تصل السلاسل أيضا، ومنطيقي لـ {KW:OU}</td></tr>
<tr><td>4</td><td><code>=</code> <code>&lt;&gt;</code> <code>&lt;</code> <code>&lt;=</code> <code>&gt;</code> <code>&gt;=</code>، مقارنة واحدة في التعبير</td><td>معاملان من النوع نفسه، والنتيجة منطيقية</td></tr>
</table>
<p>الشروط المركبة تحتاج أقواسا: <code>(س &gt; 0) و (س &lt; 10)</code>. باقي القسمة يعطيه
{KW:MOD}<code>(أ، ب)</code>. تقارن القائمة أو الشجرة بـ {KW:NIL}.</p>"""),
     ["SOIT\n   A, B, C DES ENTIERS;\nDEBUT\n   A := 2;\n   B := 3;\n   C := 4;\n"
      "   ECRIRE(A + B * C, (A + B) * C, 17 / 5, MOD(17, 5));\n"
      "   ECRIRE((A < B) ET (B < C), NON (A = 2) OU (C = 4));\n   ECRIRE('ab' + 'c')\nFIN\n"]),
    ("instructions",
     ("Instructions", "Statements", "التعليمات"),
     ("""<ul>
<li>Affectation : <code>X := expression</code></li>
<li>Condition : <code>SI condition : instructions [SINON instructions] FSI</code> (ou {KW:FINSI}).</li>
<li>Boucle tant que : <code>TANTQUE condition : instructions FTQ</code> (ou {KW:TQ}, {KW:FINTANTQUE}).</li>
<li>Boucle pour : <code>POUR I := début, fin [, pas] instructions FPOUR</code> (ou {KW:FINPOUR}) ;
la fin est comparée à chaque tour ; avec un pas négatif la boucle descend.</li>
<li>Lecture : <code>LIRE(X, Y, ...)</code> demande une valeur par variable simple (une par case pour un
tableau, une par champ pour une structure). Les entiers se tapent sans signe.</li>
<li>Écriture : <code>ECRIRE(expression, ...)</code> ; l'écran d'exécution montre une valeur par ligne.</li>
<li>Appel d'action : <code>APPEL NOM(arguments)</code>.</li>
</ul>
<p>Le <code>:</code> après une condition est facultatif.</p>""",
      """<ul>
<li>Assignment: <code>X := expression</code></li>
<li>Condition: <code>IF condition : statements [ELSE statements] ENDIF</code>.</li>
<li>While loop: <code>WHILE condition : statements ENDWHILE</code> (or {KW:TQ} ... {KW:FTQ}).</li>
<li>For loop: <code>FOR I := first, last [, step] statements EFOR</code> (or {KW:FINPOUR}); the last
value is compared at every turn; with a negative step the loop counts down.</li>
<li>Reading: <code>READ(X, Y, ...)</code> asks one value per simple variable (one per cell of an
array, one per field of a structure). Integers are typed without a sign.</li>
<li>Writing: <code>WRITE(expression, ...)</code>; the execution screen shows one value per line.</li>
<li>Calling an action: <code>CALL NAME(arguments)</code>.</li>
</ul>
<p>The <code>:</code> after a condition may be left out.</p>""",
      """<ul>
<li>الإسناد: <code>س := تعبير</code></li>
<li>الشرط: {KW:SI} شرط : تعليمات [{KW:SINON} تعليمات] {KW:FSI}</li>
<li>حلقة مادام: {KW:TANTQUE} شرط : تعليمات {KW:FTQ}</li>
<li>حلقة لكل: {KW:POUR} ع := بداية، نهاية [، خطوة] تعليمات {KW:FPOUR}، وبخطوة سالبة تنازليا.</li>
<li>القراءة: {KW:LIRE}<code>(س، ص)</code> تطلب قيمة لكل متغير بسيط. تكتب الأعداد دون إشارة.</li>
<li>الكتابة: {KW:ECRIRE}<code>(تعبير، ...)</code>، وتعرض شاشة التنفيذ قيمة في كل سطر.</li>
<li>استدعاء إجراء: {KW:APPEL} <code>اسم(وسائط)</code>.</li>
</ul>"""),
     ["SOIT\n   I, S DES ENTIERS;\nDEBUT\n   S := 0;\n   POUR I := 1, 10\n      SI MOD(I, 2) = 0 :\n"
      "         S := S + I\n      FSI\n   FPOUR;\n   ECRIRE(S);\n   POUR I := 3, 1, -1\n"
      "      ECRIRE(I)\n   FPOUR\nFIN\n"]),
    ("modules",
     ("Actions, fonctions et paramètres", "Actions, functions and parameters",
      "الإجراءات والدوال والوسائط"),
     ("""<p>Une action ou une fonction est annoncée dans le {KW:SOIT} principal
(<code>ECHANGER UNE ACTION</code>, <code>CARRE UNE FONCTION(ENTIER)</code>), puis écrite après le
{KW:FIN} : <code>ACTION NOM(P1, P2) ; SOIT ... DEBUT ... FIN</code> et
<code>FONCTION NOM(P1) : TYPE SOIT ... DEBUT ... FIN</code>. Les paramètres sont déclarés dans le
{KW:SOIT} du module. Une fonction a au moins un paramètre et rend son résultat par une affectation
à son nom.</p>
<p><b>Les paramètres passent dans les deux sens</b> : à la fin de l'action ou de la fonction,
chaque paramètre est recopié dans la variable passée. Modifier un paramètre modifie donc
l'argument ; travaillez sur une copie locale pour le garder. Les arguments sont vérifiés à
l'exécution (nombre et types). Les actions et fonctions peuvent être récursives.</p>""",
      """<p>An action or function is announced in the main {KW:SOIT}
(<code>SWAP : ACTION</code>, <code>SQUARE : FUNCTION(INTEGER)</code>), then written after
{KW:FIN}: <code>ACTION NAME(P1, P2); LET ... BEGIN ... END</code> and
<code>FUNCTION NAME(P1) : TYPE LET ... BEGIN ... END</code>. The parameters are declared in the
module's {KW:SOIT}. A function has at least one parameter and gives its result by an assignment
to its name.</p>
<p><b>Parameters pass both ways</b>: at the end of the action or function each parameter is
copied back into the variable passed. Changing a parameter therefore changes the argument; work
on a local copy to keep it. Arguments are checked when the call runs (number and types). Actions
and functions may be recursive.</p>""",
      """<p>يعلن الإجراء أو الدالة في {KW:SOIT} الرئيسي ثم يكتب بعد {KW:FIN}، وتعلن الوسائط في
{KW:SOIT} الخاص بالوحدة. للدالة وسيط واحد على الأقل وتعطي نتيجتها بالإسناد إلى اسمها.</p>
<p><b>تمر الوسائط في الاتجاهين</b>: في نهاية الإجراء أو الدالة ينسخ كل وسيط في المتغير
الممرر، فتغيير الوسيط يغير المتغير. اعمل على نسخة محلية للمحافظة عليه. يجوز أن تكون الإجراءات
والدوال عودية.</p>"""),
     ["SOIT\n   X, Y DES ENTIERS;\n   ECHANGER UNE ACTION;\n   CARRE UNE FONCTION(ENTIER);\nDEBUT\n"
      "   X := 1;\n   Y := 2;\n   APPEL ECHANGER(X, Y);\n   ECRIRE(X, Y, CARRE(X))\nFIN\n\n"
      "ACTION ECHANGER(A, B);\nSOIT\n   A, B, T DES ENTIERS;\nDEBUT\n   T := A;\n   A := B;\n"
      "   B := T\nFIN\n\nFONCTION CARRE(N) : ENTIER\nSOIT\n   N UN ENTIER;\nDEBUT\n"
      "   CARRE := N * N\nFIN\n"]),
]

# Standard functions and machine operations: (French name, arguments, meaning in 3 languages).
STANDARD = [
    ("MOD", "(a, b)", ("reste de a divisé par b", "remainder of a divided by b", "باقي قسمة a على b")),
    ("MIN", "(a, b)", ("le plus petit", "the smaller", "الأصغر")),
    ("MAX", "(a, b)", ("le plus grand", "the larger", "الأكبر")),
    ("EXP", "(a, b)", ("a puissance b", "a to the power b", "a أس b")),
    ("LONGCHAINE", "(s)", ("longueur de la chaîne s", "length of the string s", "طول السلسلة s")),
    ("CARACT", "(s, i)", ("i-ème caractère de s (à partir de 1)", "i-th character of s (from 1)",
                          "المحرف رقم i من s")),
    ("ALEANOMBRE", "(n)", ("entier au hasard entre 0 et n - 1", "random integer from 0 to n - 1",
                           "عدد عشوائي من 0 إلى n - 1")),
    ("ALEACHAINE", "(n)", ("chaîne de n lettres au hasard", "string of n random letters",
                           "سلسلة من n حروف عشوائية")),
]

MACHINES = [
    ("listes", ("Listes", "Lists", "القوائم"),
     ("<p>Un maillon porte une valeur et l'adresse du suivant. Déclaration : "
      "<code>L UN POINTEUR VERS UNE LISTE DE ENTIERS</code>.</p>",
      "<p>A cell holds a value and the address of the next one. Declaration: "
      "<code>L : POINTER TO LIST OF INTEGERS</code>.</p>",
      "<p>تحمل الخلية قيمة وعنوان التالية.</p>"),
     [("ALLOUER", "(p)", ("crée un maillon, p le désigne", "makes a cell, p points to it", "ينشئ خلية")),
      ("LIBERER", "(p)", ("libère le maillon", "releases the cell", "يسرح الخلية")),
      ("AFF_VAL", "(p, v)", ("range v dans le maillon", "stores v in the cell", "يضع القيمة")),
      ("AFF_ADR", "(p, q)", ("le suivant de p devient q", "the next of p becomes q", "تالي p يصبح q")),
      ("VALEUR", "(p)", ("valeur du maillon", "value of the cell", "قيمة الخلية")),
      ("SUIVANT", "(p)", ("adresse du suivant", "address of the next cell", "عنوان التالية"))],
     "SOIT\n   L, P DES POINTEURS VERS UNE LISTE DE ENTIERS;\nDEBUT\n   ALLOUER(L);\n"
     "   AFF_VAL(L, 1);\n   ALLOUER(P);\n   AFF_VAL(P, 2);\n   AFF_ADR(P, NIL);\n   AFF_ADR(L, P);\n"
     "   P := L;\n   TQ P <> NIL\n      ECRIRE(VALEUR(P));\n      P := SUIVANT(P)\n   FTQ\nFIN\n"),
    ("listesbi", ("Listes bidirectionnelles", "Bidirectional lists", "القوائم المزدوجة"),
     ("<p><code>UN POINTEUR VERS UNE LISTEBI DE ...</code> : en plus des opérations des listes "
      "(ALLOUER, LIBERER, AFF_VAL, VALEUR, SUIVANT) :</p>",
      "<p><code>POINTER TO BILIST OF ...</code>: besides the list operations "
      "(ALLOCATE_CELL, FREE, ASS_VAL, CELL_VALUE, NEXT):</p>",
      "<p>إضافة إلى عمليات القوائم:</p>"),
     [("AFF_ADRD", "(p, q)", ("le suivant de p devient q", "the next of p becomes q", "تالي p يصبح q")),
      ("AFF_ADRG", "(p, q)", ("le précédent de p devient q", "the previous of p becomes q",
                              "سابق p يصبح q")),
      ("PRECEDENT", "(p)", ("adresse du précédent", "address of the previous cell", "عنوان السابقة"))],
     "SOIT\n   A, B DES POINTEURS VERS UNE LISTEBI DE ENTIERS;\nDEBUT\n   ALLOUER(A);\n"
     "   ALLOUER(B);\n   AFF_VAL(A, 1);\n   AFF_VAL(B, 2);\n   AFF_ADRG(A, NIL);\n   AFF_ADRD(A, B);\n"
     "   AFF_ADRG(B, A);\n   AFF_ADRD(B, NIL);\n   ECRIRE(VALEUR(PRECEDENT(B)), VALEUR(SUIVANT(A)))\nFIN\n"),
    ("piles", ("Piles", "Stacks", "الأكوام"),
     ("<p><code>P UNE PILE DE ENTIERS</code> : le dernier empilé sort le premier.</p>",
      "<p><code>P : STACK OF INTEGERS</code>: the last pushed comes out first.</p>",
      "<p>آخر داخل أول خارج.</p>"),
     [("CREERPILE", "(p)", ("crée une pile vide", "makes an empty stack", "ينشئ كومة فارغة")),
      ("EMPILER", "(p, v)", ("ajoute v au sommet", "puts v on top", "يضيف v")),
      ("DEPILER", "(p, x)", ("retire le sommet dans x", "takes the top into x", "ينزع القمة في x")),
      ("PILEVIDE", "(p)", ("vrai si la pile est vide", "true when the stack is empty", "صواب إن كانت فارغة"))],
     "SOIT\n   P UNE PILE DE ENTIERS;\n   X UN ENTIER;\nDEBUT\n   CREERPILE(P);\n   EMPILER(P, 1);\n"
     "   EMPILER(P, 2);\n   TQ NON PILEVIDE(P)\n      DEPILER(P, X);\n      ECRIRE(X)\n   FTQ\nFIN\n"),
    ("files", ("Files d'attente", "Queues", "الصفوف"),
     ("<p><code>F UNE FILE DE ENTIERS</code> : le premier enfilé sort le premier.</p>",
      "<p><code>F : QUEUE OF INTEGERS</code>: the first in comes out first.</p>",
      "<p>أول داخل أول خارج.</p>"),
     [("CREERFILE", "(f)", ("crée une file vide", "makes an empty queue", "ينشئ صفا فارغا")),
      ("ENFILER", "(f, v)", ("ajoute v en queue", "adds v at the tail", "يضيف v")),
      ("DEFILER", "(f, x)", ("retire la tête dans x", "takes the head into x", "ينزع الرأس في x")),
      ("FILEVIDE", "(f)", ("vrai si la file est vide", "true when the queue is empty", "صواب إن كان فارغا"))],
     "SOIT\n   F UNE FILE DE ENTIERS;\n   X UN ENTIER;\nDEBUT\n   CREERFILE(F);\n   ENFILER(F, 1);\n"
     "   ENFILER(F, 2);\n   TQ NON FILEVIDE(F)\n      DEFILER(F, X);\n      ECRIRE(X)\n   FTQ\nFIN\n"),
    ("arbres", ("Arbres binaires de recherche", "Binary search trees", "أشجار البحث الثنائية"),
     ("<p><code>A UN POINTEUR VERS UN ARB DE ENTIERS</code> : chaque noeud a une valeur, un fils "
      "gauche, un fils droit et un père.</p>",
      "<p><code>A : POINTER TO BST OF INTEGERS</code>: each node has a value, a left child, a right "
      "child and a parent.</p>",
      "<p>لكل عقدة قيمة وابن أيسر وابن أيمن وأب.</p>"),
     [("CREERNOEUD", "(a)", ("crée un noeud sans fils", "makes a node without children", "ينشئ عقدة")),
      ("LIBERERNOEUD", "(a)", ("libère le noeud", "releases the node", "يسرح العقدة")),
      ("AFF_INFO", "(a, v)", ("range la valeur", "stores the value", "يضع القيمة")),
      ("AFF_FG", "(a, b)", ("fils gauche := b", "left child := b", "الابن الأيسر := b")),
      ("AFF_FD", "(a, b)", ("fils droit := b", "right child := b", "الابن الأيمن := b")),
      ("AFF_PERE", "(a, b)", ("père := b", "parent := b", "الأب := b")),
      ("INFO", "(a)", ("valeur du noeud", "value of the node", "قيمة العقدة")),
      ("FG", "(a)", ("fils gauche", "left child", "الابن الأيسر")),
      ("FD", "(a)", ("fils droit", "right child", "الابن الأيمن")),
      ("PERE", "(a)", ("père", "parent", "الأب"))],
     "SOIT\n   R, G DES POINTEURS VERS UN ARB DE ENTIERS;\nDEBUT\n   CREERNOEUD(R);\n   AFF_INFO(R, 50);\n"
     "   CREERNOEUD(G);\n   AFF_INFO(G, 30);\n   AFF_FG(R, G);\n   AFF_PERE(G, R);\n"
     "   ECRIRE(INFO(FG(R)), INFO(PERE(G)), FD(R) = NIL)\nFIN\n"),
    ("arm", ("Arbres m-aires", "M-ary trees", "الأشجار المتعددة"),
     ("<p><code>M UN POINTEUR VERS UN ARM(3) DE ENTIERS</code> (m de 1 à 4) : un noeud a des "
      "valeurs numérotées, m fils et un père ; son degré est le nombre de valeurs utilisées. "
      "CREERNOEUD, LIBERERNOEUD, AFF_PERE et PERE comme pour les arbres binaires.</p>",
      "<p><code>M : POINTER TO MST(3) OF INTEGERS</code> (m from 1 to 4): a node has numbered "
      "values, m children and a parent; its degree is the number of values in use. ALLOCATE_NODE, "
      "FREE_NODE, ASS_PARENT and PARENT as for binary trees.</p>",
      "<p>للعقدة قيم مرقمة و m أبناء وأب، ودرجتها عدد القيم المستعملة.</p>"),
     [("AFF_INFOR", "(a, i, v)", ("i-ème valeur := v", "i-th value := v", "القيمة i := v")),
      ("INFOR", "(a, i)", ("i-ème valeur", "i-th value", "القيمة i")),
      ("AFF_FILS", "(a, i, b)", ("i-ème fils := b", "i-th child := b", "الابن i := b")),
      ("FILS", "(a, i)", ("i-ème fils", "i-th child", "الابن i")),
      ("AFF_DEGRE", "(a, d)", ("degré := d", "degree := d", "الدرجة := d")),
      ("DEGRE", "(a)", ("degré", "degree", "الدرجة"))],
     "SOIT\n   M, F DES POINTEURS VERS UN ARM(3) DE ENTIERS;\nDEBUT\n   CREERNOEUD(M);\n"
     "   AFF_INFOR(M, 1, 10);\n   AFF_DEGRE(M, 1);\n   CREERNOEUD(F);\n   AFF_FILS(M, 2, F);\n"
     "   ECRIRE(INFOR(M, 1), DEGRE(M), FILS(M, 1) = NIL)\nFIN\n"),
    ("tableaux", ("Tableaux et structures", "Arrays and structures", "الجداول والبنى"),
     ("<p>Les cases s'écrivent <code>T[i, j]</code>, les champs se désignent par leur numéro.</p>",
      "<p>Cells are written <code>T[i, j]</code>, fields are named by their number.</p>",
      "<p>تكتب الخانات <code>T[i، j]</code> والحقول بأرقامها.</p>"),
     [("AFF_ELEMENT", "(T[i, ...], v)", ("range v dans la case", "stores v in the cell", "يضع v في الخانة")),
      ("ELEMENT", "(T[i, ...])", ("valeur de la case", "value of the cell", "قيمة الخانة")),
      ("ALLOC_TAB", "(T)", ("crée un tableau dynamique", "makes a dynamic array", "يحجز جدولا ديناميكيا")),
      ("LIBER_TAB", "(T)", ("libère un tableau dynamique", "releases a dynamic array", "يسرح الجدول")),
      ("AFF_STRUCT", "(S, i, v)", ("champ i := v", "field i := v", "الحقل i := v")),
      ("STRUCT", "(S, i)", ("valeur du champ i", "value of field i", "قيمة الحقل i")),
      ("ALLOC_STRUCT", "(S)", ("crée une structure dynamique", "makes a dynamic structure", "يحجز بنية")),
      ("LIBER_STRUCT", "(S)", ("libère une structure dynamique", "releases a dynamic structure",
                               "يسرح البنية"))],
     "SOIT\n   T UN TABLEAU(2, 2) DE ENTIERS;\n   S UNE STRUCTURE (CHAINE, ENTIER) DYNAMIQUE;\nDEBUT\n"
     "   AFF_ELEMENT(T[1, 2], 12);\n   ECRIRE(ELEMENT(T[1, 2]));\n   ALLOC_STRUCT(S);\n"
     "   AFF_STRUCT(S, 1, 'nom');\n   AFF_STRUCT(S, 2, 3);\n   ECRIRE(STRUCT(S, 1), STRUCT(S, 2));\n"
     "   LIBER_STRUCT(S)\nFIN\n"),
    ("creation", ("Opérations de création", "Creation operations", "عمليات الإنشاء"),
     ("<p>Elles remplissent un objet en une fois avec une liste de valeurs entre crochets. Les "
      "arbres de recherche rangent chaque valeur à sa place (plus petite à gauche) ; une valeur "
      "déjà présente est signalée et ignorée. Un tableau reçoit ses cases dans l'ordre de rangement, ligne par "
      "ligne.</p>",
      "<p>They fill an object at once with a list of values in brackets. Search trees put each "
      "value at its place (smaller on the left); a value already present is reported and skipped. An array "
      "receives its cells in storage order, row by row.</p>",
      "<p>تملأ الكائن دفعة واحدة بقائمة قيم بين معقوفين، وتضع أشجار البحث كل قيمة في مكانها.</p>"),
     [("CREER_LISTE", "(L, [v, ...])", ("liste", "list", "قائمة")),
      ("CREER_LISTEBI", "(L, [v, ...])", ("liste bidirectionnelle", "bidirectional list", "قائمة مزدوجة")),
      ("CREER_PILE", "(P, [v, ...])", ("pile (dernière valeur au sommet)", "stack (last value on top)",
                                       "كومة")),
      ("CREER_FILE", "(F, [v, ...])", ("file (première valeur en tête)", "queue (first value at the head)",
                                       "صف")),
      ("CREER_ARB", "(A, [v, ...])", ("arbre binaire de recherche", "binary search tree",
                                      "شجرة بحث ثنائية")),
      ("CREER_ARM", "(M, [v, ...])", ("arbre m-aire de recherche", "m-ary search tree",
                                      "شجرة بحث متعددة")),
      ("INIT_VECT", "(V, [v, ...])", ("vecteur", "vector", "جدول")),
      ("INIT_TAB", "(T, [v, ...])", ("tableau", "array", "جدول")),
      ("INIT_STRUCT", "(S, [v, ...])", ("structure", "structure", "بنية"))],
     "SOIT\n   A UN POINTEUR VERS UN ARB DE ENTIERS;\n   P UNE PILE DE ENTIERS;\n   X UN ENTIER;\nDEBUT\n"
     "   CREER_ARB(A, [50, 30, 70]);\n   ECRIRE(INFO(A), INFO(FG(A)), INFO(FD(A)));\n"
     "   CREER_PILE(P, [1, 2, 3]);\n   DEPILER(P, X);\n   ECRIRE(X)\nFIN\n"),
    ("fichiers", ("La machine fichier", "The file machine", "آلة الملفات"),
     ("<p>Un fichier est une suite de blocs numérotés à partir de 1, tous du type déclaré après "
      "{KW:DE}, avec un en-tête facultatif de caractéristiques. Les blocs passent par la variable "
      "{KW:BUFFER}. Mode d'ouverture : 'N' crée un fichier nouveau (vide), 'A' ouvre un fichier "
      "existant. Au plus 5 fichiers ouverts. Le fichier est rangé dans le dossier de l'algorithme. "
      "Une chaîne d'un bloc est complétée par des blancs.</p>",
      "<p>A file is a sequence of blocks numbered from 1, all of the type declared after {KW:DE}, "
      "with an optional header of characteristics. Blocks go through the {KW:BUFFER} variable. "
      "Open mode: 'N' makes a new (empty) file, 'O' opens an existing one. At most 5 files open. "
      "The file is kept in the algorithm's folder. A string in a block is padded with blanks.</p>",
      "<p>الملف سلسلة كتل مرقمة من 1 من النوع المعلن بعد {KW:DE} مع صدر اختياري. تمر الكتل عبر "
      "متغير {KW:BUFFER}. نمط الفتح: 'ج' ينشئ ملفا جديدا و 'ق' يفتح ملفا موجودا. خمسة ملفات "
      "مفتوحة على الأكثر.</p>"),
     [("OUVRIR", "(f, 'nom', mode)", ("ouvre le fichier", "opens the file", "يفتح الملف")),
      ("FERMER", "(f)", ("ferme le fichier", "closes the file", "يغلق الملف")),
      ("LIRESEQ", "(f, b)", ("lit le bloc suivant dans b", "reads the next block into b",
                             "يقرأ الكتلة التالية")),
      ("ECRIRESEQ", "(f, b)", ("écrit b au bloc suivant", "writes b as the next block",
                               "يكتب الكتلة التالية")),
      ("LIREDIR", "(f, b, n)", ("lit le bloc n", "reads block n", "يقرأ الكتلة n")),
      ("ECRIREDIR", "(f, b, n)", ("écrit le bloc n", "writes block n", "يكتب الكتلة n")),
      ("RAJOUTER", "(f, b)", ("ajoute b en fin de fichier", "appends b at the end", "يضيف في النهاية")),
      ("FINFICH", "(f)", ("vrai après le dernier bloc", "true after the last block", "صواب بعد آخر كتلة")),
      ("ALLOC_BLOC", "(f)", ("numéro du prochain bloc libre", "number of the next free block",
                             "رقم الكتلة الحرة التالية")),
      ("AFF_ENTETE", "(f, i, v)", ("caractéristique i := v", "characteristic i := v", "الخاصية i := v")),
      ("ENTETE", "(f, i)", ("caractéristique i", "characteristic i", "الخاصية i"))],
     "SOIT\n   F UN FICHIER DE ENTIER ENTETE (ENTIER) BUFFER B;\nDEBUT\n   OUVRIR(F, 'nombres', 'N');\n"
     "   B := 10;\n   ECRIRESEQ(F, B);\n   B := 20;\n   ECRIRESEQ(F, B);\n   AFF_ENTETE(F, 1, 2);\n"
     "   FERMER(F);\n   OUVRIR(F, 'nombres', 'A');\n   LIREDIR(F, B, 2);\n   ECRIRE(B, ENTETE(F, 1));\n"
     "   FERMER(F)\nFIN\n"),
]
