"""Reads the keyword table and the error texts from the sources, for scripts/make_help.py."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent


def _literals(block):
    """Splits C++ text into tokens: string literals (adjacent ones joined), '{', '}', numbers."""
    tokens, i, n = [], 0, len(block)
    while i < n:
        c = block[i]
        if block.startswith("//", i):
            i = block.index("\n", i)
        elif c == '"':
            j, chars = i + 1, []
            while block[j] != '"':
                if block[j] == "\\":
                    chars.append(block[j + 1])
                    j += 2
                else:
                    chars.append(block[j])
                    j += 1
            text = "".join(chars)
            if tokens and isinstance(tokens[-1], tuple) and tokens[-1][0] == "s" and joinable:
                tokens[-1] = ("s", tokens[-1][1] + text)
            else:
                tokens.append(("s", text))
            joinable = True
            i = j + 1
            continue
        elif c in "{}":
            tokens.append(c)
        elif c.isdigit():
            m = re.match(r"\d+", block[i:])
            tokens.append(("n", int(m.group())))
            i += len(m.group())
            joinable = False
            continue
        elif c == ",":
            joinable = False
        i += 1
        if c not in " \n":
            joinable = c == '"'
    return tokens


def _triples(block):
    """Every {"fr", "en", "ar"} of a C++ array initialiser, with the number before it if any."""
    toks = _literals(block)
    out = []
    for k in range(len(toks) - 4):
        if toks[k] == "{" and all(isinstance(t, tuple) and t[0] == "s" for t in toks[k + 1:k + 4]) \
                and toks[k + 4] == "}":
            number = toks[k - 1][1] if k > 0 and isinstance(toks[k - 1], tuple) and \
                toks[k - 1][0] == "n" else None
            out.append((number, tuple(t[1] for t in toks[k + 1:k + 4])))
    return out


def keyword_rows():
    text = (ROOT / "common" / "keyword_table.cpp").read_text(encoding="utf-8")
    return [t for _, t in _triples(text[text.index("kRows"):])]


def _array(path, name):
    text = (ROOT / path).read_text(encoding="utf-8")
    start = text.index(name)
    return text[start:text.index("}};", start)]


def compile_errors():
    """(kind, number, (fr, en, ar)) for the lexical, syntax and semantic errors."""
    lexical = _triples(_array("executer/compiler/diagnostics.cpp", "kLexical"))
    rows = [("lexical", i + 1, t) for i, (_, t) in enumerate(lexical)]
    for kind, name in (("syntax", "kSyntax"), ("semantic", "kSemantic")):
        for i, (_, t) in enumerate(_triples(_array("executer/compiler/error_texts.cpp", name))):
            if t[0].strip():
                rows.append((kind, i + 1, t))
    return rows


def run_errors():
    return [(n, t) for n, t in _triples(_array("executer/interpreter/runtime_errors.cpp", "kErrors"))]
