#!/usr/bin/env python3
"""Regenerates the English and Arabic example algorithms from the French ones.

usage: scripts/make_examples.py ORMEL_CONVERT
  (ORMEL_CONVERT is the built converter, e.g. build/tools/ormel_convert/ormel_convert)

For each French example the top comment and the texts in quotes are replaced by their
translation and some names by readable ones, then the project's converter turns the
keywords into the other version. Arabic names are put in after the conversion, where the
converter would otherwise have spelled the French name in Arabic letters.
The outputs are written with CR LF line ends, like every algorithm the editor saves.
"""
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXAMPLES = ROOT / "resources" / "examples"

# French file -> (English file, Arabic file, English comment, Arabic comment).
FILES = {
    "Bonjour": ("Hello", "مرحبا",
                "First algorithm: a declaration, a FOR loop and two WRITE statements.",
                "أول خوارزمية: تصريح وحلقة لكل وتعليمتا كتابة."),
    "Lire_ecrire": ("Read_write", "قراءة_وكتابة",
                    "Reading and writing: READ waits for one value per variable,\n"
                    "   WRITE shows texts and values of every simple type.",
                    "القراءة والكتابة: اقرأ تنتظر قيمة لكل متغير،\n"
                    "   واكتب تعرض نصوصا وقيما من كل الأنواع البسيطة."),
    "Boucles_conditions": ("Loops_conditions", "حلقات_وشروط",
                           "Loops and conditions: FOR (with or without a step), WHILE and\n"
                           "   IF ... ELSE. Shows the divisors of a number read, tells whether it\n"
                           "   is prime, then counts down.",
                           "الحلقات والشروط: لكل (بخطوة أو بدونها) ومادام وإذا ... وإلا.\n"
                           "   تعرض قواسم عدد مقروء وتقول هل هو أولي\n"
                           "   ثم تعد تنازليا."),
    "Actions_fonctions": ("Actions_functions", "إجراءات_ودوال",
                          "Actions and functions: announced under LET, written after END.\n"
                          "   Parameters pass both ways: SWAP changes X and Y.",
                          "الإجراءات والدوال: يعلن عنها في ليكن وتكتب بعد نهاية.\n"
                          "   تمر الوسائط في الاتجاهين: تبديل يغير س و ص."),
    "Recursivite": ("Recursion", "العودية",
                    "Recursion: functions that call themselves (factorial, Fibonacci)\n"
                    "   and a recursive action (the towers of Hanoi).",
                    "العودية: دوال تستدعي نفسها (العاملي وفيبوناتشي)\n"
                    "   وإجراء عودي (أبراج هانوي)."),
    "Chaines": ("Strings", "السلاسل",
                "Strings: concatenation with +, STRINGLENGTH, CHARACT.\n"
                "   Reverses a word read and tells whether it is a palindrome.",
                "السلاسل: الوصل بـ + وطول_سلسلة ومحرف_سلسلة.\n"
                "   تقلب كلمة مقروءة وتقول هل هي متناظرة."),
    "Tableaux": ("Arrays", "الجداول",
                 "Static and dynamic arrays: ASS_ELEMENT writes a cell, ELEMENT reads it.\n"
                 "   A DYNAMIC array exists only between ALLOC_ARRAY and FREE_ARRAY.",
                 "الجداول الساكنة والديناميكية: ضع_عنصر تكتب خانة وعنصر تقرؤها.\n"
                 "   الجدول الديناميكي موجود فقط بين احجز_جدول و سرح_جدول."),
    "Structures": ("Structures", "البنى",
                   "Structures: numbered fields, ASS_STRUCT writes a field, STRUCT reads it.\n"
                   "   An array of structures and a DYNAMIC structure (ALLOC_STRUCT, FREE_STRUCT).",
                   "البنى: حقول مرقمة، ضع_حقل تكتب حقلا وحقل تقرؤه.\n"
                   "   جدول من البنى وبنية ديناميكية (احجز_بنية، سرح_بنية)."),
    "Listes": ("Lists", "القوائم",
               "Linked lists: ALLOCATE_CELL makes a cell, ASS_VAL and ASS_ADR fill it,\n"
               "   CELL_VALUE and NEXT read it. Building, walking, inserting, deleting.",
               "القوائم المتصلة: احجز_خلية تنشئ خلية،\n"
               "   ضع_قيمة_خلية و ضع_عنوان تملآنها،\n"
               "   قيمة_خلية و تالي تقرآنها. إنشاء وتجوال وإدراج وحذف."),
    "Listes_bidirectionnelles": ("Bidirectional_lists", "القوائم_المزدوجة",
                                 "Bidirectional lists: each cell knows its NEXT and its PREVIOUS\n"
                                 "   (ASS_R_ADR and ASS_L_ADR). Walking both ways.",
                                 "القوائم المزدوجة: كل خلية تعرف تاليها وسابقها\n"
                                 "   (ضع_عنوان_يمين و ضع_عنوان_يسار). تجوال في الاتجاهين."),
    "Piles": ("Stacks", "الأكوام",
              "Stacks: CREATESTACK, PUSH, POP and EMPTY_STACK.\n"
              "   Checks that an expression read has matching brackets.",
              "الأكوام: احجز_كومة و ضف_كومة و نزع_كومة و كومة_فارغة.\n"
              "   تتحقق من توازن أقواس عبارة مقروءة."),
    "Files_d_attente": ("Queues", "الصفوف",
                        "Queues: CREATEQUEUE, ENQUEUE, DEQUEUE and EMPTY_QUEUE.\n"
                        "   First in, first out.",
                        "الصفوف: احجز_صف و ضف_صف و نزع_صف و صف_فارغ.\n"
                        "   الداخل أولا يخرج أولا."),
    "Arbres_binaires": ("Binary_trees", "الأشجار_الثنائية",
                        "Binary search trees: ALLOCATE_NODE, ASS_NODE_VAL, ASS_LC, ASS_RC,\n"
                        "   ASS_PARENT and NODE_VALUE, LC, RC, PARENT. Inserting values read,\n"
                        "   searching, smallest value.",
                        "أشجار البحث الثنائية: احجز_عقدة، ضع_قيمة_عقدة، ضع_إبن_يسار،\n"
                        "   ضع_إبن_يمين، ضع_أب ثم قيمة_عقدة وإبن_يسار وإبن_يمين وأب.\n"
                        "   إدراج قيم مقروءة وبحث وأصغر قيمة."),
    "Arbres_m_aires": ("M_ary_trees", "الأشجار_المتعددة",
                       "M-ary trees (MST): a node holds up to m values (ASS_NODE_VAL_MST,\n"
                       "   NODE_VALUE_MST) and m children (ASS_CHILD, CHILD); ASS_DEGREE and\n"
                       "   DEGREE give the number of values.",
                       "الأشجار المتعددة: تحمل العقدة حتى م قيم (ضع_قيمة_عقدة_شم،\n"
                       "   قيمة_عقدة_شم) وم أبناء (ضع_إبن، إبن)؛ ضع_درجة و درجة\n"
                       "   تعطيان عدد القيم."),
    "Fichiers": ("Files", "الملفات",
                 "Files of blocks with a header: OPEN ('N' new, 'O' old), WRITESEQ,\n"
                 "   READSEQ, READDIR, ENDFILE, ASS_HEADER, HEADER, ALLOC_BLOCK and CLOSE.\n"
                 "   Blocks go through the BUFFER; the header keeps the number of blocks.\n"
                 "   A string in a block is padded with blanks.",
                 "ملفات الكتل ذات الصدر: افتح_ملف (ج جديد، ق قديم)،\n"
                 "   اكتب_تسلسلا_ملف، اقرأ_تسلسلا_ملف، اقرأ_مباشرة_ملف، نهاية_ملف،\n"
                 "   ضع_صدر_ملف، صدر_ملف، احجز_كتلة_ملف و أغلق_ملف.\n"
                 "   تمر الكتل عبر المخزن؛ ويحفظ الصدر عدد الكتل.\n"
                 "   تكمل السلسلة في الكتلة بفراغات."),
    "Creation": ("Creation", "الإنشاء",
                 "Creation operations: a list of values in brackets fills at once a list,\n"
                 "   a bidirectional list, a stack, a queue, a binary or m-ary search tree,\n"
                 "   a vector, an array or a structure.",
                 "عمليات الإنشاء: قائمة قيم بين معقوفين تملأ دفعة واحدة\n"
                 "   قائمة أو قائمة مزدوجة أو كومة أو صفا أو شجرة بحث\n"
                 "   ثنائية أو متعددة أو جدولا أو بنية."),
    "Tri_bulles": ("Bubble_sort", "الترتيب_بالفقاعات",
                   "Classic exercise: bubble sort of integers read into a vector.\n"
                   "   Neighbours in the wrong order are swapped until a pass swaps nothing.",
                   "تمرين كلاسيكي: ترتيب جدول أعداد مقروءة بالفقاعات.\n"
                   "   نبادل الجارين غير المرتبين حتى لا يبدل أي مرور شيئا."),
    "Recherche_dichotomique": ("Binary_search", "البحث_الثنائي",
                               "Classic exercise: binary search in a sorted vector.\n"
                               "   Each step keeps the half that may still hold the value.",
                               "تمرين كلاسيكي: البحث الثنائي في جدول مرتب.\n"
                               "   في كل خطوة نبقي النصف الذي قد يحوي القيمة."),
    "Simulation_file": ("Queue_simulation", "محاكاة_صف",
                        "Classic exercise: simulation of a counter. Customers arrive at the\n"
                        "   given times and are served one by one (3 minutes each) in order of\n"
                        "   arrival; the mean waiting time is computed.",
                        "تمرين كلاسيكي: محاكاة شباك. يصل الزبائن في أوقات معطاة\n"
                        "   ويخدمون واحدا تلو الآخر (3 دقائق لكل منهم)\n"
                        "   حسب ترتيب الوصول؛ ونحسب متوسط الانتظار."),
    "Parcours_arbre": ("Tree_traversal", "تجوال_شجرة",
                       "Classic exercise: traversals of a binary tree. Preorder, inorder and\n"
                       "   postorder with recursive actions; breadth first with a queue of nodes.",
                       "تمرين كلاسيكي: تجوال شجرة ثنائية. قبلي وبيني وبعدي\n"
                       "   بإجراءات عودية؛ وبالعرض باستعمال صف من العقد."),
}

# Names: French -> (English, Arabic). Arabic names use only letters the converters
# fold into their alphabet, so every example still converts back and runs.
NAMES = {
    "NOM": ("NAME", "اسم"), "INITIALE": ("INITIAL", "حرف_أول"), "PAIR": ("EVEN", "زوجي"),
    "NB": ("COUNT", "عدد"), "ECHANGER": ("SWAP", "تبديل"), "PGCD": ("GCD", "قاسم"),
    "FACT": ("FACT", "عاملي"), "FIBO": ("FIBO", "فيبو"), "HANOI": ("HANOI", "هانوي"),
    "DEPART": ("SOURCE", "منطلق"), "ARRIVEE": ("TARGET", "مقصد"), "AUTRE": ("SPARE", "وسيط"),
    "MOT": ("WORD", "كلمة"), "INVERSE": ("REVERSED", "مقلوب"),
    "ETUDIANT": ("STUDENT", "طالب"), "CLASSE": ("CLASS", "قسم"), "FICHE": ("CARD", "بطاقة"),
    "MEILLEUR": ("BEST", "أفضل"), "TETE": ("HEAD", "رأس"), "QUEUE": ("TAIL", "ذيل"),
    "AFFICHER": ("SHOW", "عرض"), "TEXTE": ("TEXT", "نص"), "CORRECT": ("BALANCED", "متوازن"),
    "RACINE": ("ROOT", "جذر"), "CHERCHE": ("WANTED", "مطلوب"), "TROUVE": ("FOUND", "موجود"),
    "SOMME": ("SUM", "مجموع"), "NOTE": ("MARK", "علامة"), "ECHANGE": ("SWAPPED", "تبادل"),
    "BAS": ("LOW", "أدنى_حد"), "HAUT": ("HIGH", "أعلى_حد"), "MILIEU": ("MIDDLE", "وسط"),
    "ARRIVEES": ("ARRIVALS", "وصول"), "CLIENT": ("CUSTOMER", "زبون"),
    "FIN_SERVICE": ("SERVICE_END", "نهاية_خدمة"), "ATTENTE": ("WAITING", "انتظار"),
    "PREFIXE": ("PREORDER", "قبلي"), "INFIXE": ("INORDER", "بيني"),
    "POSTFIXE": ("POSTORDER", "بعدي"), "LARGEUR": ("BREADTH", "عرضي"),
}

# Texts in quotes: French -> (English, Arabic).
TEXTS = {
    "Bonjour !": ("Hello!", "مرحبا !"),
    "2 puissance 10 = ": ("2 to the power 10 = ", "2 أس 10 = "),
    "Votre nom ?": ("Your name?", "ما اسمك ؟"),
    "Deux nombres entiers ?": ("Two integers?", "عددان صحيحان ؟"),
    "Bonjour ": ("Hello ", "مرحبا "),
    ", initiale : ": (", initial: ", "، الحرف الأول : "),
    "Somme : ": ("Sum: ", "المجموع : "),
    " produit : ": (" product: ", " الجداء : "),
    "Quotient : ": ("Quotient: ", "حاصل القسمة : "),
    " reste : ": (" remainder: ", " الباقي : "),
    "Somme paire : ": ("Even sum: ", "مجموع زوجي : "),
    "Un entier positif ?": ("A positive integer?", "عدد صحيح موجب ؟"),
    " divise ": (" divides ", " يقسم "),
    " est premier": (" is prime", " أولي"),
    " a ": (" has ", " له "),
    " diviseurs": (" divisors", " قواسم"),
    "Premiere puissance de 3 depassant 1000 : ": ("First power of 3 above 1000: ",
                                                  "أول قوة لـ 3 تتجاوز 1000 : "),
    "Apres echange : ": ("After the swap: ", "بعد التبديل : "),
    " ": (" ", " "),
    "PGCD(84, 36) = ": ("GCD(84, 36) = ", "القاسم المشترك الأكبر لـ 84 و 36 = "),
    "MAX, MIN, EXP : ": ("MAX, MIN, EXP: ", "أقصى، أدنى، أس : "),
    "! = ": ("! = ", "! = "),
    "   fibo(": ("   fibo(", "   فيبو("),
    ") = ": (") = ", ") = "),
    "Disque ": ("Disk ", "القرص "),
    " de ": (" from ", " من "),
    " vers ": (" to ", " إلى "),
    "Un mot ?": ("A word?", "كلمة ؟"),
    " caracteres ; a l''envers : ": (" characters; reversed: ", " محارف، مقلوبها : "),
    "C''est un palindrome": ("It is a palindrome", "كلمة متناظرة"),
    "Ce n''est pas un palindrome": ("It is not a palindrome", "كلمة غير متناظرة"),
    "Vecteur des carres : ": ("Vector of squares: ", "جدول المربعات : "),
    "Trace de la matrice unite : ": ("Trace of the unit matrix: ", "أثر المصفوفة الواحدية : "),
    " puis ": (" then ", " ثم "),
    "lundi": ("Monday", "الاثنين"),
    "mardi": ("Tuesday", "الثلاثاء"),
    "Meilleure note : ": ("Best mark: ", "أفضل علامة : "),
    "---": ("---", "---"),
    "De gauche a droite :": ("Left to right:", "من اليسار إلى اليمين :"),
    "De droite a gauche :": ("Right to left:", "من اليمين إلى اليسار :"),
    "Une expression avec ( ) et [ ] ?": ("An expression with ( ) and [ ]?",
                                         "عبارة فيها ( ) و [ ] ؟"),
    " est bien parenthesee : ": (" has matching brackets: ", " أقواسها متوازنة : "),
    "Trois noms ?": ("Three names?", "ثلاثة أسماء ؟"),
    "Servi : ": ("Served: ", "خدم : "),
    "Sept entiers ?": ("Seven integers?", "سبعة أعداد صحيحة ؟"),
    "Valeur a chercher ?": ("Value to look for?", "القيمة المبحوث عنها ؟"),
    " present : ": (" present: ", " موجود : "),
    "Plus petite valeur : ": ("Smallest value: ", "أصغر قيمة : "),
    "Degre de la racine : ": ("Degree of the root: ", "درجة الجذر : "),
    "Premiere valeur du troisieme fils : ": ("First value of the third child: ",
                                             "أول قيمة للابن الثالث : "),
    "Somme de toutes les valeurs : ": ("Sum of all values: ", "مجموع كل القيم : "),
    "Trois noms et leurs notes ?": ("Three names and their marks?", "ثلاثة أسماء وعلاماتها ؟"),
    "Blocs : ": ("Blocks: ", "الكتل : "),
    " : ": (": ", " : "),
    "Bloc 2 : ": ("Block 2: ", "الكتلة 2 : "),
    "Prochain bloc libre : ": ("Next free block: ", "الكتلة الحرة التالية : "),
    "Deuxieme maillon : ": ("Second cell: ", "الخلية الثانية : "),
    "un": ("one", "واحد"), "deux": ("two", "اثنان"), "trois": ("three", "ثلاثة"),
    "Avant le deuxieme : ": ("Before the second: ", "قبل الثانية : "),
    "Sommet de la pile : ": ("Top of the stack: ", "قمة الكومة : "),
    "Tete de la file : ": ("Head of the queue: ", "رأس الصف : "),
    "Racine et fils gauche : ": ("Root and left child: ", "الجذر والابن الأيسر : "),
    "Nombre de valeurs de la racine : ": ("Number of values in the root: ",
                                          "عدد قيم الجذر : "),
    "Huit entiers ?": ("Eight integers?", "ثمانية أعداد صحيحة ؟"),
    "Vecteur trie : ": ("Sorted vector: ", "الجدول المرتب : "),
    " est a la position ": (" is at position ", " في الموضع "),
    " est absent": (" is absent", " غير موجود"),
    "Instant ": ("Time ", "الوقت "),
    " : client ": (": customer ", " : الزبون "),
    " au guichet": (" at the counter", " عند الشباك"),
    "Attente moyenne (minutes) : ": ("Mean wait (minutes): ", "متوسط الانتظار (دقائق) : "),
    "Prefixe :": ("Preorder:", "قبلي :"),
    "Infixe (ordre croissant) :": ("Inorder (increasing):", "بيني (تصاعدي) :"),
    "Postfixe :": ("Postorder:", "بعدي :"),
    "En largeur :": ("Breadth first:", "بالعرض :"),
}

# Comments inside the algorithms: French -> (English, Arabic).
COMMENTS = {
    "on travaille sur des copies : A et B sont rendus a l'appelant":
        ("work on copies: A and B go back to the caller", "نعمل على نسختين: أ و ب يعودان إلى المستدعي"),
    "insertion de 25 apres le maillon qui porte 20":
        ("insert 25 after the cell holding 20", "إدراج 25 بعد الخلية التي تحمل 20"),
    "suppression du premier maillon": ("delete the first cell", "حذف الخلية الأولى"),
    "L est rendu a l'appelant : on avance avec P pour ne pas perdre la tete":
        ("L goes back to the caller: walk with P so as not to lose the head",
         "س يعود إلى المستدعي: نتقدم بـ ط حتى لا نفقد الرأس"),
}

SEPARATORS = set(" ,;=':^+-*[]<>()./\\{}#\t\r\n")


def rewrite(text, names, texts, comment, comments):
    """Replaces the first comment, the quoted texts and the names of a French algorithm."""
    start, end = text.index("/*"), text.index("*/") + 2
    text = text[:start] + "/* " + comment + " */" + text[end:]
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("/*", i):
            j = text.index("*/", i) + 2
            inner = text[i + 2:j - 2].strip()
            out.append("/* " + comments[inner] + " */" if inner in comments else text[i:j])
            i = j
        elif c == "{":
            j = text.index("}", i) + 1
            out.append(text[i:j])
            i = j
        elif c == "'":
            j = i + 1
            while True:
                j = text.index("'", j)
                if text.startswith("''", j):
                    j += 2
                    continue
                break
            inner = text[i + 1:j]
            out.append("'" + texts.get(inner, inner) + "'")
            i = j + 1
        elif c in SEPARATORS:
            out.append(c)
            i += 1
        else:
            j = i
            while j < n and text[j] not in SEPARATORS:
                j += 1
            word = text[i:j]
            out.append(names.get(word.upper(), word))
            i = j
    return "".join(out)


def to_crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def convert(tool, code_from, code_to, text):
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = pathlib.Path(tmp) / "in", pathlib.Path(tmp) / "out"
        src.write_bytes(to_crlf(text).encode("utf-8"))
        subprocess.run([tool, code_from, code_to, str(src), str(dst)], check=True)
        return dst.read_bytes().decode("utf-8")


# Each Arabic name first goes in as a Latin tag of fixed length, which the converter spells
# in Arabic letters; that spelling is then swapped for the Arabic name.
def arabic_tags(names):
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXY"
    return {fr: ("QQX" + letters[i // 25] + letters[i % 25], ar)
            for i, (fr, (_, ar)) in enumerate(sorted(names.items()))}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: scripts/make_examples.py ORMEL_CONVERT")
    tool = sys.argv[1]
    french = EXAMPLES / "French"
    manifest = []
    for folder in ("English", "Arabic"):
        (EXAMPLES / folder).mkdir(exist_ok=True)
        for old in (EXAMPLES / folder).glob("*.alg"):
            old.unlink()
    for path in sorted(french.glob("*.alg")):
        base = path.stem
        en_file, ar_file, en_comment, ar_comment = FILES[base]
        text = path.read_bytes().decode("utf-8")
        path.write_bytes(to_crlf(text).encode("utf-8"))
        en_names = {fr: en for fr, (en, _) in NAMES.items()}
        en_texts = {fr: en for fr, (en, _) in TEXTS.items()}
        english = rewrite(text, en_names, en_texts, en_comment,
                          {fr: en for fr, (en, _) in COMMENTS.items()})
        (EXAMPLES / "English" / (en_file + ".alg")).write_bytes(
            convert(tool, "Fr", "An", english).encode("utf-8"))
        tags = arabic_tags(NAMES)
        ar_texts = {fr: ar for fr, (_, ar) in TEXTS.items()}
        tagged = rewrite(text, {fr: tag for fr, (tag, _) in tags.items()}, ar_texts, ar_comment,
                         {fr: ar for fr, (_, ar) in COMMENTS.items()})
        arabic = convert(tool, "Fr", "Ar", tagged)
        for tag, ar in tags.values():
            arabic = arabic.replace(transliterate(tag), ar)
        (EXAMPLES / "Arabic" / (ar_file + ".alg")).write_bytes(arabic.encode("utf-8"))
        for folder, name in (("French", base), ("English", en_file), ("Arabic", ar_file)):
            manifest.append(f"{folder}/{name}.alg\t{base}\n")
    (ROOT / "tests" / "examples" / "manifest.txt").write_text(
        "# example file <tab> case name; data on standard input: data/<case name>.txt if present\n"
        + "".join(manifest), encoding="utf-8")


LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZZZ0123456789"
ARABIC = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي0123456789"


def transliterate(word):
    """The converter's spelling of a Latin name in Arabic letters."""
    return "".join(ARABIC[LATIN.index(c)] for c in word.upper() if c in LATIN)


if __name__ == "__main__":
    main()
