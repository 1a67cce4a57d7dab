"""What usually causes each error, in French, English and Arabic, for the error page."""

SYNTAX_GENERIC = (
    "Le symbole nommé manque ou est mal placé : regardez l'endroit marqué et la fin de la ligne "
    "précédente (un ';' oublié se voit souvent sur la ligne suivante).",
    "The symbol named is missing or misplaced: look at the marked place and at the end of the "
    "line before (a forgotten ';' often shows on the next line).",
    "الرمز المذكور ناقص أو في غير مكانه: انظر إلى الموضع المعلم ونهاية السطر السابق "
    "(كثيرا ما يظهر نسيان ؛ في السطر التالي).",
)

CAUSES = {
    ("lexical", 1): ("Un nom de plus de 30 caractères.", "A name longer than 30 characters.",
                     "اسم يتجاوز 30 محرفا."),
    ("lexical", 2): ("Un texte entre apostrophes de plus de 255 caractères.",
                     "A quoted text longer than 255 characters.", "نص بين علامتي اقتباس يتجاوز 255 محرفا."),
    ("lexical", 3): ("Une lettre accentuée, une lettre arabe ou un symbole hors d'un texte ou d'un "
                     "commentaire.", "An accented or Arabic letter or a stray symbol outside a text "
                     "or comment.", "حرف ذو علامة أو رمز غريب خارج نص أو تعليق."),
    ("lexical", 4): ("Un commentaire jamais fermé (*/ ou } manquant), ou un '$' dedans.",
                     "A comment never closed (missing */ or }), or a '$' inside it.",
                     "تعليق لم يغلق (*/ أو } ناقص) أو فيه '$'."),
    ("lexical", 5): ("Une apostrophe fermante oubliée, ou un '$' dans un texte.",
                     "A closing quote forgotten, or a '$' inside a text.",
                     "علامة اقتباس ختامية منسية أو '$' داخل نص."),
    ("lexical", 6): ("Un nombre de plus de 10 chiffres.", "A number of more than 10 digits.",
                     "عدد يتجاوز 10 أرقام."),
    ("lexical", 7): ("Une ligne de 120 caractères ou plus (octets en arabe) : coupez-la.",
                     "A line of 120 characters or more (bytes in Arabic): split it.",
                     "سطر من 120 بايت أو أكثر (الحرف العربي بايتان): قسمه."),
    ("lexical", 8): ("Un nom qui commence par '_'.", "A name that starts with '_'.",
                     "اسم يبدأ بـ '_'."),
    ("semantic", 1): ("Le même nom déclaré deux fois.", "The same name declared twice.",
                      "الاسم نفسه معلن مرتين."),
    ("semantic", 3): ("Un nom utilisé sans être déclaré dans ce module (fautes de frappe, variable "
                      "du principal utilisée dans une action).", "A name used without being declared in "
                      "this module (typing slip, a main variable used inside an action).",
                      "اسم مستعمل دون إعلان في هذه الوحدة (خطأ كتابة أو متغير من البرنامج الرئيسي)."),
    ("semantic", 5): ("Un nom déclaré deux fois dans le même module, ou une action annoncée sous le "
                      "nom d'une variable.", "A name declared twice in one module, or an action "
                      "announced under the name of a variable.", "اسم معلن مرتين في الوحدة نفسها."),
    ("semantic", 6): ("La condition d'un SI ou d'un TANTQUE n'est pas booléenne (par exemple X au "
                      "lieu de X > 0).", "The condition of an IF or WHILE is not boolean (for "
                      "example X instead of X > 0).", "شرط إذا أو مادام ليس منطقيا (مثلا س بدل س > 0)."),
    ("semantic", 14): ("Les deux opérandes n'ont pas le même type (entier et chaîne...).",
                       "The two operands have different types (integer and string...).",
                       "المعاملان من نوعين مختلفين."),
    ("semantic", 15): ("Un opérateur qui ne convient pas au type : '-' sur des chaînes, signe devant "
                       "un booléen, '*' sur des booléens.", "An operator that does not fit the type: "
                       "'-' on strings, a sign before a boolean, '*' on booleans.",
                       "عامل لا يناسب النوع: '-' على السلاسل أو إشارة أمام قيمة منطقية."),
    ("semantic", 17): ("Un argument d'une opération de machine n'a pas le type attendu (valeur d'un "
                       "autre type que les éléments, CARACT dans une LISTE DE CAR...).",
                       "An argument of a machine operation has the wrong type (a value of another "
                       "type than the elements...).", "وسيط عملية آلة من نوع غير متوقع."),
    ("semantic", 18): ("Affectation entre types différents, NIL affecté à une pile ou une file, "
                       "variable de POUR non entière.", "Assignment between different types, NIL "
                       "assigned to a stack or queue, a FOR variable that is not an integer.",
                       "إسناد بين نوعين مختلفين أو عدم لكومة أو صف."),
    ("semantic", 19): ("Une expression qui devrait être entière ne l'est pas (borne de POUR, "
                       "argument de MOD, MIN, MAX, EXP).", "An expression that must be an integer "
                       "is not (FOR bound, argument of MOD, MIN, MAX, EXP).",
                       "تعبير يجب أن يكون صحيحا ليس كذلك."),
    ("semantic", 20): ("Un tableau utilisé avec un autre nombre d'indices que dans sa déclaration.",
                       "An array used with another number of indexes than declared.",
                       "جدول مستعمل بعدد أدلة غير المعلن."),
    ("semantic", 22): ("POINTEUR VERS devant autre chose qu'une liste, une liste bidirectionnelle ou "
                       "un arbre.", "POINTER TO before something other than a list, bidirectional "
                       "list or tree.", "مؤشر إلى قبل نوع ليس قائمة أو شجرة."),
    ("semantic", 27): ("LIRE ou ECRIRE d'un objet qui n'est ni simple, ni tableau, ni structure "
                       "(une liste par exemple).", "READ or WRITE of an object that is neither "
                       "simple, nor array, nor structure (a list for example).",
                       "قراءة أو كتابة كائن ليس بسيطا ولا جدولا ولا بنية."),
    ("semantic", 28): ("Un paramètre de l'entête d'une action n'est pas déclaré dans son SOIT.",
                       "A parameter in an action's heading is not declared in its LET.",
                       "وسيط في رأس الإجراء غير معلن في ليكن."),
    ("semantic", 29): ("Un tableau de plus de 5 dimensions.", "An array with more than 5 dimensions.",
                       "جدول بأكثر من 5 أبعاد."),
    ("semantic", 30): ("ARM(m) avec m plus grand que 4.", "MST(m) with m greater than 4.",
                       "شجرة متعددة درجتها أكبر من 4."),
    ("semantic", 35): ("Deux corps pour la même action ou fonction, ou une annonce en double.",
                       "Two bodies for the same action or function, or a double announcement.",
                       "تعريفان للإجراء نفسه."),
    ("semantic", 36): ("APPEL ou appel de fonction d'un module non annoncé dans le SOIT principal.",
                       "CALL or function call of a module not announced in the main LET.",
                       "استدعاء وحدة غير معلنة في ليكن الرئيسي."),
    ("semantic", 37): ("Le type écrit après FONCTION NOM(...) : diffère de celui de l'annonce.",
                       "The type after FUNCTION NAME(...) : differs from the announced one.",
                       "نوع الدالة يختلف عن المعلن."),
    ("semantic", 41): ("Une action ou fonction annoncée dans le SOIT d'une action.",
                       "An action or function announced in the LET of an action.",
                       "إعلان إجراء داخل إجراء."),
    ("semantic", 42): ("Une action ou fonction annoncée mais dont le corps n'est pas écrit après "
                       "le FIN.", "An action or function announced whose body is not written after "
                       "END.", "وحدة معلنة لم يكتب جسمها بعد نهاية."),
    ("semantic", 46): ("Plus de 50 actions et fonctions.", "More than 50 actions and functions.",
                       "أكثر من 50 وحدة."),
    ("semantic", 50): ("Une borne de tableau écrite 0 (ou qui commence par 0).",
                       "An array bound written 0 (or starting with 0).", "حد جدول يساوي 0."),
    ("semantic", 51): ("ARM(0).", "MST(0).", "شجرة متعددة من الدرجة 0."),
    ("semantic", 52): ("Une action utilisée comme une fonction dans une expression.",
                       "An action used as a function inside an expression.",
                       "إجراء مستعمل كدالة داخل تعبير."),
    ("run", 1): ("Une opération de machine appliquée à un pointeur NIL (VALEUR, SUIVANT, INFO... "
                 "sur NIL, souvent à la fin d'un parcours).", "A machine operation applied to a NIL "
                 "pointer (CELL_VALUE, NEXT, NODE_VALUE... on NIL, often at the end of a walk).",
                 "عملية آلة على مؤشر عدم (غالبا في نهاية تجوال)."),
    ("run", 2): ("DEPILER sur une pile vide : testez PILEVIDE avant.",
                 "POP on an empty stack: test EMPTY_STACK first.", "نزع من كومة فارغة."),
    ("run", 3): ("DEFILER sur une file vide : testez FILEVIDE avant.",
                 "DEQUEUE on an empty queue: test EMPTY_QUEUE first.", "نزع من صف فارغ."),
    ("run", 4): ("FILS, AFF_FILS, INFOR ou AFF_INFOR avec un numéro au-delà du degré de l'ARM.",
                 "CHILD, ASS_CHILD, NODE_VALUE_MST or ASS_NODE_VAL_MST with a number beyond the "
                 "tree's order.", "رقم ابن أو قيمة يتجاوز درجة الشجرة."),
    ("run", 5): ("Un indice hors des bornes déclarées (souvent 0 ou N+1 dans une boucle).",
                 "An index outside the declared bounds (often 0 or N+1 in a loop).",
                 "دليل خارج حدود الجدول."),
    ("run", 6): ("Un argument d'APPEL d'un autre type que le paramètre de l'action.",
                 "A CALL argument of another type than the action's parameter.",
                 "وسيط من نوع غير نوع المعلمة."),
    ("run", 7): ("APPEL d'un module qui n'existe pas.", "CALL of a module that does not "
                 "exist.", "استدعاء وحدة غير موجودة."),
    ("run", 8): ("Pas autant d'arguments que de paramètres.", "Not as many arguments as "
                 "parameters.", "عدد الوسائط لا يساوي عدد المعلمات."),
    ("run", 9): ("Division ou MOD par zéro.", "Division or MOD by zero.", "قسمة على صفر."),
    ("run", 11): ("Récursivité sans fin ou allocations sans fin.", "Endless recursion or endless "
                  "allocation.", "عودية أو حجز بلا نهاية."),
    ("run", 12): ("Une variable utilisée avant d'avoir reçu une valeur.",
                  "A variable used before it received a value.",
                  "متغير مستعمل قبل أن يأخذ قيمة."),
    ("run", 13): ("ENFILER ou DEFILER avant CREERFILE.", "ENQUEUE or DEQUEUE before CREATEQUEUE.",
                  "استعمال صف قبل احجز_صف."),
    ("run", 14): ("Tableau DYNAMIQUE utilisé avant ALLOC_TAB ou après LIBER_TAB.",
                  "DYNAMIC array used before ALLOC_ARRAY or after FREE_ARRAY.",
                  "جدول ديناميكي مستعمل قبل حجزه أو بعد تسريحه."),
    ("run", 15): ("Structure DYNAMIQUE utilisée avant ALLOC_STRUCT ou après LIBER_STRUCT.",
                  "DYNAMIC structure used before ALLOC_STRUCT or after FREE_STRUCT.",
                  "بنية ديناميكية مستعملة قبل حجزها أو بعد تسريحها."),
    ("run", 16): ("Plus de 5 fichiers ouverts en même temps : fermez-en avec FERMER.",
                  "More than 5 files open at once: close some with CLOSE.",
                  "أكثر من 5 ملفات مفتوحة معا."),
    ("run", 17): ("Lecture ou écriture dans un fichier avant OUVRIR ou après FERMER.",
                  "Reading or writing a file before OPEN or after CLOSE.",
                  "قراءة أو كتابة في ملف غير مفتوح."),
    ("run", 18): ("LIREDIR ou ECRIREDIR à un numéro de bloc qui n'existe pas (0, ou après la fin).",
                  "READDIR or WRITEDIR at a block number that does not exist (0, or past the end).",
                  "رقم كتلة غير موجود في الملف."),
    ("run", 19): ("CARACT avec une position hors de la chaîne.", "CHARACT with a position outside "
                  "the string.", "موضع خارج السلسلة."),
    ("run", 20): ("OUVRIR en mode 'A' d'un fichier qui n'existe pas (créez-le avec 'N').",
                  "OPEN in mode 'O' of a file that does not exist (create it with 'N').",
                  "فتح ملف غير موجود بالنمط ق (أنشئه بالنمط ج)."),
    ("run", 21): ("LIBERER, LIBERERNOEUD, LIBER_TAB ou LIBER_STRUCT d'un objet déjà libéré.",
                  "FREE, FREE_NODE, FREE_ARRAY or FREE_STRUCT of an object already released.",
                  "تسريح كائن مسرح من قبل."),
}

# Compile-time errors without a cause of their own: a short one per family.
SEMANTIC_FAMILY = {
    (2, 8, 13, 23, 26, 33): ("L'algorithme dépasse la taille des tables : découpez-le en actions.",
                             "The algorithm exceeds the tables: split it into actions.",
                             "الخوارزمية تتجاوز الجداول: قسمها إلى إجراءات."),
    (4, 16, 34): ("Un nom employé d'une façon que sa déclaration ne permet pas.",
                  "A name used in a way its declaration does not allow.",
                  "اسم مستعمل بطريقة لا يسمح بها إعلانه."),
    (7, 9, 10, 11, 21, 40, 43): ("L'opération de machine reçoit un objet d'une autre machine "
                                 "(par exemple SUIVANT sur un arbre).",
                                 "The machine operation gets an object of another machine "
                                 "(for example NEXT on a tree).", "عملية آلة على كائن من آلة أخرى."),
    (12,): ("Un indice de tableau qui n'est pas entier.", "An array index that is not an integer.",
            "دليل جدول ليس صحيحا."),
    (31, 32, 38, 39, 45): ("STRUCT ou AFF_STRUCT sur un objet qui n'est pas une structure, ou un "
                           "numéro de champ qui n'est pas une constante existante.",
                           "STRUCT or ASS_STRUCT on something that is not a structure, or a field "
                           "number that is not an existing constant.", "رقم حقل غير موجود أو كائن ليس بنية."),
    (44, 47): ("Opération de fichier sur un objet qui n'est pas un fichier, ou ENTETE sur un "
               "fichier déclaré sans ENTETE.", "File operation on something that is not a file, or "
               "HEADER on a file declared without HEADER.", "عملية ملف على غير ملف أو ملف بلا صدر."),
    (48,): ("CARACT ou LONGCHAINE sur un objet qui n'est pas une chaîne.",
            "CHARACT or STRINGLENGTH on something that is not a string.", "عملية سلسلة على غير سلسلة."),
    (49,): ("ALLOC_TAB ou LIBER_TAB sur un tableau statique.",
            "ALLOC_ARRAY or FREE_ARRAY on a static array.", "حجز أو تسريح جدول ساكن."),
}


def cause(kind, number):
    if (kind, number) in CAUSES:
        return CAUSES[(kind, number)]
    if kind == "syntax":
        return SYNTAX_GENERIC
    for numbers, text in SEMANTIC_FAMILY.items():
        if number in numbers and text[0]:
            return text
    return ("", "", "")
