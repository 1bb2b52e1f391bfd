#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the small thesauri of one shape each that the reader's tests use:
# the .dat, then the .idx that points into it, in the encoding the pair names;
# and under languages/mythes/ two small thesauri named as installed ones, for
# the window's languages (XDG_DATA_DIRS=tests/data/languages finds them).
#   tests/data/make-fixtures.py       (from anywhere; writes beside itself)
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, encoding, entries, codec=None, bom=False, index_order=None, folder=HERE):
    """entries: (headword, [meaning line, ...]) in .dat order."""
    codec = codec or encoding
    head = (b"\xef\xbb\xbf" if bom else b"") + encoding.encode("ascii") + b"\n"
    dat = bytearray(head)
    lines = []
    for headword, meanings in entries:
        key = headword.encode(codec)
        lines.append((key, len(dat)))
        dat += key + b"|" + str(len(meanings)).encode() + b"\n"
        for meaning in meanings:
            dat += meaning.encode(codec) + b"\n"
    # The index sorted by bytes, as the office suites' tool writes it.
    lines.sort(key=lambda line: line[0])
    idx = bytearray(head) + str(len(lines)).encode() + b"\n"
    for key, offset in lines:
        idx += key + b"|" + str(offset).encode() + b"\n"
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".dat"), "wb") as f:
        f.write(dat)
    with open(os.path.join(folder, name + ".idx"), "wb") as f:
        f.write(idx)


# Polish in ISO 8859-2: letters outside Latin-1, a capitalised headword, notes.
write("th_fixture_iso8859_2", "ISO8859-2", [
    ("żółw", ["(rzeczownik)|gad|skorupiak (pot.)|zając (antonim)"]),
    ("Łódź", ["(rzeczownik)|miasto|łódka"]),
])
# Russian in KOI8-R.
write("th_fixture_koi8r", "KOI8-R", [
    ("дом", ["(сущ.)|здание|жилище|хижина|дворец (антоним)"]),
])
# UTF-8 named after a byte-order mark, in both files.
write("th_fixture_bom", "UTF-8", [("bright", ["(adj)|brilliant|vivid"])], bom=True)
# UTF-8 named in lower case.
write("th_fixture_lowercase", "utf-8", [("été", ["(nom)|saison|chaleur (fig.)"])])
# The index shapes of the German and Czech thesauri: an empty headword,
# a headword listed three times, capitalised headwords, one in two cases; and
# a meaning line without a bar.
write("th_fixture_shapes", "UTF-8", [
    ("", ["-|(Jahreszahl)|anno (...)"]),
    ("abarbeiten", ["(Verb)|erledigen|abtragen"]),
    ("Cairo", ["(noun)|Káhira"]),
    ("abarbeiten", ["(Verb)|abmühen|erledigen", "(Verb)|ausführen"]),
    ("cairo", ["(noun)|city"]),
    ("abarbeiten", ["(Verb)|Abarbeiten|verarbeiten (ugs.)"]),
    ("Zürich", ["(noun)|Stadt"]),
    ("archivo", ["ñongatuha"]),  # as the Guarani thesaurus has it: no part of speech
])
# A small graph whose meanings say their kinds of word and whose terms their
# relations, for the filters and the details: nouns, verbs and adjectives,
# broader and similar terms, antonyms by note and by label (as the Russian
# thesaurus marks them), a meaning whose label names no kind, a term with a
# space at its end.
write("th_fixture_meanings", "UTF-8", [
    ("bright", ["(adj)|brilliant|vivid (similar term)|dim (antonym)",
                "(noun)|brightness|light (generic term)",
                "(verb)|brighten"]),
    ("brilliant", ["(adj)|bright|smart (similar term)|dull (antonym)",
                   "(noun)|gem (generic term)|diamond"]),
    ("vivid", ["(adj)|graphic|lively"]),
    ("brightness", ["(noun)|luminosity|light (generic term)"]),
    ("light", ["(noun)|illumination |radiance", "-|lamp"]),
    ("brighten", ["(verb)|lighten|cheer (related term)"]),
    ("dim", ["(adj)|faint|bright (antonym)"]),
    ("gem", ["(noun)|jewel|stone (generic term)"]),
    ("ад", ["(синоним)|преисподняя|пекло", "(антоним)|рай", "(сходный термин)|беспорядок"]),
])

# A graph where staying on the seed's meaning decides. Seed "spark": its
# reference set is spark and its level-1 words wick rim rod ray vex vow.
# wick's meanings have one, two and four words besides wick, with too few
# and just enough of them in the set; one shares only wick itself, one the
# headword and a word in another case; elm stands in a meaning refused
# before one taken. alp and oath widen level 3; vex's meaning needs one of
# its two words, vow's has one. A Hunspell dictionary beside it stems
# "sparks" to "spark".
write("th_fixture_follow", "UTF-8", [
    ("spark", ["(noun)|wick|rim|rod|ray", "(verb)|vex|vow"]),
    ("wick", ["(noun)|alp",                 # one besides: always
              "(noun)|bay|bog",             # two besides, none in the set
              "(noun)|rim|cod",             # two besides, one in the set
              "(noun)|rim|dew|dim|elm",     # four besides, one in the set
              "(noun)|rim|rod|elm|emu",     # four besides, two in the set
              "(noun)|wick|fog|fir",        # only wick itself in the set
              "(noun)|Spark|ROD|hen|hut"]),  # the headword, and rod by case
    ("alp", ["(noun)|kit|kin", "(noun)|keg|wick"]),
    ("vex", ["(verb)|vat|vie"]),
    ("vow", ["(verb)|vex|oath"]),
    ("oath", ["(noun)|pledge"]),
])
with open(os.path.join(HERE, "fixture_follow.aff"), "w", encoding="utf-8") as f:
    f.write("SET UTF-8\n\nSFX S Y 1\nSFX S 0 s .\n")
with open(os.path.join(HERE, "fixture_follow.dic"), "w", encoding="utf-8") as f:
    f.write("1\nspark/S\n")

# Vocalized terms under bare headwords, as the Arabic thesaurus writes them:
# a term with no entry as written has one without its nonspacing marks ("شَدَّ"
# under "شد"), one has its own entry written with marks ("حُبّ") beside a bare
# one, one has none either way ("كَتَبَ"); and a Latin term whose accent is
# part of its letter, which is not looked up without it ("café", not "cafe").
write("th_fixture_vocalized", "UTF-8", [
    ("عقد", ["(فعل)|شَدَّ|رَبَطَ|حُبّ|كَتَبَ"]),
    ("شد", ["(فعل)|جَذَبَ|عَقَدَ"]),
    ("ربط", ["(فعل)|وَصَلَ"]),
    ("جذب", ["(فعل)|سَحَبَ"]),
    ("حُبّ", ["(اسم)|وُدّ"]),
    ("حب", ["(اسم)|بِذْرَة"]),
    ("bistro", ["(noun)|café"]),
    ("cafe", ["(noun)|coffee house"]),
])

# Two languages as installed: English, whose labels name kinds of word and
# whose notes name relations, and German, whose labels name no kind ("-")
# and whose notes name broader terms and registers. "self-propelled vehicle"
# is longer than a narrow column is wide.
LANGUAGES = os.path.join(HERE, "languages", "mythes")
write("th_en_US_v2", "UTF-8", [
    ("bright", ["(adj)|brilliant|vivid (similar term)|dim (antonym)",
                "(noun)|brightness|light (generic term)",
                "(verb)|brighten"]),
    ("brilliant", ["(adj)|bright|smart (similar term)|dull (antonym)",
                   "(noun)|gem (generic term)|diamond"]),
    ("vivid", ["(adj)|graphic|lively"]),
    ("brightness", ["(noun)|luminosity|light (generic term)"]),
    ("light", ["(noun)|illumination|radiance",
               "(adj)|pale|weightless (similar term)|heavy (antonym)"]),
    ("brighten", ["(verb)|lighten|cheer (related term)"]),
    ("dim", ["(adj)|faint|bright (antonym)"]),
    ("gem", ["(noun)|jewel|stone (generic term)"]),
    ("car", ["(noun)|automobile|motor vehicle (generic term)|auto"]),
    ("motor vehicle", ["(noun)|automotive vehicle|self-propelled vehicle (generic term)"]),
], folder=LANGUAGES)
write("th_de_DE_v2", "UTF-8", [
    ("Auto", ["-|Wagen|Kraftwagen|Fahrzeug (Oberbegriff)|Karre (ugs.)"]),
    ("Wagen", ["-|Auto|Fuhrwerk", "-|Waggon|Schienenfahrzeug (Oberbegriff)"]),
    ("schnell", ["-|rasch|flink|zügig (geh.)"]),
    ("rasch", ["-|schnell|eilig"]),
    ("Fahrzeug", ["-|Vehikel|Gefährt"]),
    ("hell", ["-|licht|leuchtend", "-|klug|aufgeweckt (ugs.)"]),
], folder=LANGUAGES)
