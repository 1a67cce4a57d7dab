#!/usr/bin/env python3
"""Regenerates the help pages under resources/help (installed as Qv_expose).

usage: scripts/make_help.py ORMEL_CONVERT EXECUTER
  (the built tools, e.g. build/tools/ormel_convert/ormel_convert build/executer/executer)

The keyword table comes from common/keyword_table.cpp and the error texts from the compiler's
and the interpreter's tables, so the pages say what the programs say. Code samples are written
with French keywords, converted to each page's keywords by ormel_convert, and run by the
executer; what they write is shown under them (tests/help checks it stays true).
"""
import html
import pathlib
import subprocess
import sys
import tempfile

import help_causes
import help_impl_c
import help_impl_pascal
import help_reference as ref
import help_sources
import help_texts as txt

ROOT = pathlib.Path(__file__).resolve().parent.parent
HELP = ROOT / "resources" / "help"
LANGS = ("Fr", "An", "Ar")
FOLDER = {"Fr": "French", "An": "English", "Ar": "Arabic"}
HTML_LANG = {"Fr": "fr", "An": "en", "Ar": "ar"}
IDX = {"Fr": 0, "An": 1, "Ar": 2}
# Folder of each page family, by language (the paths the editor opens).
FAMILY = {
    "ormel": {"Fr": "Ormel", "An": "Ormel_English", "Ar": "Ormel_arabic"},
    "general": {"Fr": "Doc_generale", "An": "Doc_generale_english", "Ar": "Doc_generale_arabic"},
    "tesmir": {"Fr": "Tesmir", "An": "Tesmir_english", "Ar": "Tesmir_arabic"},
    "pascal": {"Fr": "Impl_pascal", "An": "Impl_pascal_english", "Ar": "Impl_pascal_arabic"},
    "c": {"Fr": "Impl_c", "An": "Impl_c_english", "Ar": "Impl_c_arabic"},
}
KEYWORD_PAGE = {"Fr": "Fr_An_Ar.htm", "An": "An_Fr_Ar.htm", "Ar": "Ar_Fr_An.htm"}
INDEX_NAME = {"ormel": "Index.htm"}

TOOLS = {}
KEYWORDS = {}


def page_path(family, lang):
    if family == "keywords":
        return f"{FOLDER[lang]}/{KEYWORD_PAGE[lang]}"
    if family == "errors":
        return f"{FOLDER[lang]}/{FAMILY['ormel'][lang]}/{txt.ERRORS_FILE[IDX[lang]]}"
    return f"{FOLDER[lang]}/{FAMILY[family][lang]}/{INDEX_NAME.get(family, 'index.htm')}"


def link(from_path, family, lang):
    depth = from_path.count("/")
    return "../" * depth + page_path(family, lang)


def kw(french, lang):
    return KEYWORDS[french][IDX[lang]]


def fill(text, lang):
    """Replaces {KW:FRENCH} by the page's spelling of that keyword."""
    out, i = [], 0
    while True:
        j = text.find("{KW:", i)
        if j < 0:
            return "".join(out) + text[i:]
        k = text.index("}", j)
        out.append(text[i:j] + "<code>" + html.escape(kw(text[j + 4:k], lang)) + "</code>")
        i = k + 1


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def converted(sample, lang):
    """The sample with the page's keywords."""
    if lang == "Fr":
        return sample
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = pathlib.Path(tmp) / "in", pathlib.Path(tmp) / "out"
        src.write_bytes(crlf(sample).encode("utf-8"))
        subprocess.run([TOOLS["convert"], "Fr", lang, str(src), str(dst)], check=True)
        return dst.read_bytes().decode("utf-8").replace("\r\n", "\n")


def run(sample, lang):
    """What the executer writes on its screen for a French sample, in the page's language."""
    with tempfile.TemporaryDirectory() as tmp:
        alg = pathlib.Path(tmp) / "F_A_X"
        alg.write_bytes(crlf(sample).encode("utf-8"))
        done = subprocess.run([TOOLS["executer"], str(alg), "F", "F", "2", lang, "--console"],
                              cwd=tmp, stdin=subprocess.DEVNULL, capture_output=True, check=True)
        verdict = (pathlib.Path(tmp) / "f_erreur.txt").read_bytes().decode("utf-8")
        if not verdict.startswith("1 0"):
            sys.exit(f"a sample does not run:\n{sample}\n{verdict}")
        return done.stdout.decode("utf-8")


def sample_html(sample, lang):
    out = '<pre class="ormel">' + html.escape(converted(sample, lang)) + "</pre>\n"
    out += "<p class=\"label\">" + txt.SCREEN[IDX[lang]] + "</p>\n"
    return out + '<pre class="output">' + html.escape(run(sample, lang)) + "</pre>\n"


def page(path, lang, title, body):
    rtl = ' dir="rtl"' if lang == "Ar" else ""
    css = "../" * path.count("/") + "style.css"
    nav = " | ".join(f'<a href="{link(path, fam, lang)}">{name[IDX[lang]]}</a>'
                     for fam, name in txt.NAV)
    others = " | ".join(f'<a href="{link(path, fam, other)}" lang="{HTML_LANG[other]}">'
                        f"{txt.LANGUAGE_NAME[other]}</a>"
                        for other in LANGS if other != lang
                        for fam in [family_of(path)])
    text = (f'<!DOCTYPE html>\n<html lang="{HTML_LANG[lang]}"{rtl}>\n<head>\n'
            f'<meta charset="utf-8">\n<title>{html.escape(title)}</title>\n'
            f'<link rel="stylesheet" href="{css}">\n</head>\n<body>\n'
            f'<nav>{nav}<span class="languages">{others}</span></nav>\n'
            f"<h1>{html.escape(title)}</h1>\n{body}</body>\n</html>\n")
    target = HELP / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(crlf(text).encode("utf-8"))


PAGE_FAMILY = {}


def family_of(path):
    return PAGE_FAMILY[path]


def keywords_page(lang):
    i = IDX[lang]
    order = [i] + [j for j in range(3) if j != i]
    names = [txt.LANGUAGE_NAME[LANGS[j]] for j in order]
    rows = "".join("<tr><td>" + str(n + 1) + "</td>" +
                   "".join(f"<td><code>{html.escape(row[j])}</code></td>" for j in order) + "</tr>\n"
                   for n, row in enumerate(help_sources.keyword_rows()))
    body = (f"<p>{txt.KEYWORDS_INTRO[i]}</p>\n<table>\n<tr><th>#</th>" +
            "".join(f"<th>{n}</th>" for n in names) + "</tr>\n" + rows + "</table>\n")
    return body


def errors_page(lang):
    i = IDX[lang]
    body = f"<p>{txt.ERRORS_INTRO[i]}</p>\n"
    groups = [(kind, [(n, t) for k, n, t in help_sources.compile_errors() if k == kind])
              for kind in ("lexical", "syntax", "semantic")]
    groups.append(("run", help_sources.run_errors()))
    for kind, rows in groups:
        body += f'<h2 id="{kind}">{txt.ERROR_KINDS[kind][i]}</h2>\n'
        body += (f"<table class=\"errors\">\n<tr><th>{txt.COLUMNS[0][i]}</th><th>{txt.COLUMNS[1][i]}"
                 f"</th><th>{txt.COLUMNS[2][i]}</th></tr>\n")
        for number, texts in rows:
            message = html.escape(texts[i]).replace("$", "<br>")
            body += (f'<tr id="{kind}{number}"><td>{number}</td><td class="message">{message}</td>'
                     f"<td>{html.escape(help_causes.cause(kind, number)[i])}</td></tr>\n")
        body += "</table>\n"
    body += f"<p>{txt.ERRORS_OTHER[i]}</p>\n"
    return body


def ops_table(ops, lang):
    i = IDX[lang]
    comma = "،" if lang == "Ar" else ","
    rows = "".join(f"<tr><td><code>{html.escape(kw(name, lang))}"
                   f"{html.escape(args.replace(',', comma))}</code></td>"
                   f"<td>{html.escape(meaning[i])}</td></tr>\n" for name, args, meaning in ops)
    return (f"<table>\n<tr><th>{txt.OPERATION[i]}</th><th>{txt.MEANING[i]}</th></tr>\n"
            f"{rows}</table>\n")


def reference_page(lang, path):
    i = IDX[lang]
    sections = [(a, t, b, s) for a, t, b, s in ref.SECTIONS]
    toc = "".join(f'<li><a href="#{a}">{t[i]}</a></li>\n' for a, t, _, _ in sections)
    toc += f'<li><a href="#standard">{txt.STANDARD_TITLE[i]}</a></li>\n'
    toc += "".join(f'<li><a href="#{a}">{t[i]}</a></li>\n' for a, t, _, _, _ in ref.MACHINES)
    toc += (f'<li><a href="{txt.ERRORS_FILE[i]}">{txt.NAV[3][1][i]}</a></li>\n'
            f'<li><a href="{link(path, "keywords", lang)}">{txt.NAV[2][1][i]}</a></li>\n')
    body = f"<p>{txt.REFERENCE_INTRO[i]}</p>\n<ul class=\"toc\">\n{toc}</ul>\n"
    for anchor, titles, bodies, samples in sections:
        body += f'<h2 id="{anchor}">{titles[i]}</h2>\n{fill(bodies[i], lang)}\n'
        for sample in samples:
            body += sample_html(sample, lang)
    body += f'<h2 id="standard">{txt.STANDARD_TITLE[i]}</h2>\n' + ops_table(ref.STANDARD, lang)
    body += sample_html("SOIT\n   S UNE CHAINE;\nDEBUT\n   S := 'ormel';\n"
                        "   ECRIRE(LONGCHAINE(S), CARACT(S, 2), MIN(4, 9), MAX(4, 9), EXP(3, 2));\n"
                        "   ECRIRE(ALEANOMBRE(1), LONGCHAINE(ALEACHAINE(4)))\nFIN\n", lang)
    for anchor, titles, intro, ops, sample in ref.MACHINES:
        body += f'<h2 id="{anchor}">{titles[i]}</h2>\n{fill(intro[i], lang)}\n'
        body += ops_table(ops, lang) + sample_html(sample, lang)
    return body


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: scripts/make_help.py ORMEL_CONVERT EXECUTER")
    TOOLS["convert"], TOOLS["executer"] = (str(pathlib.Path(a).resolve()) for a in sys.argv[1:3])
    for row in help_sources.keyword_rows():
        KEYWORDS.setdefault(row[0], row)
    for lang in LANGS:
        for fam in ("ormel", "general", "tesmir", "pascal", "c", "keywords", "errors"):
            PAGE_FAMILY[page_path(fam, lang)] = fam
    HELP.mkdir(parents=True, exist_ok=True)
    (HELP / "style.css").write_bytes(crlf(txt.STYLE).encode("utf-8"))
    for lang in LANGS:
        i = IDX[lang]
        p = page_path("ormel", lang)
        page(p, lang, txt.NAV[1][1][i], reference_page(lang, p))
        p = page_path("errors", lang)
        page(p, lang, txt.NAV[3][1][i], errors_page(lang))
        p = page_path("keywords", lang)
        page(p, lang, txt.NAV[2][1][i], keywords_page(lang))
        for fam, (titles, bodies) in txt.PAGES.items():
            p = page_path(fam, lang)
            body = bodies[i]
            for name in ("ormel", "general", "keywords", "errors", "tesmir", "pascal", "c"):
                body = body.replace("{LINK:" + name + "}", link(p, name, lang))
            page(p, lang, titles[i], fill(body, lang))
        for fam, module in (("c", help_impl_c), ("pascal", help_impl_pascal)):
            p = page_path(fam, lang)
            page(p, lang, module.TITLE[i],
                 module.body(lang, i, fill, sample_html, help_sources.keyword_rows()))


if __name__ == "__main__":
    main()
