// SPDX-License-Identifier: MIT
#include "app/cli/CliOptions.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CliOption.h"
#include "app/cli/QuotedInput.h"
#include "text/SplitFns.h"
#include "thesaurus/LanguageRequest.h"

#include <QByteArrayView>

#include <algorithm>
#include <optional>

namespace {

using Action = CliOptions::Action;
using Group = CliOption::Group;
using Kind = CliOption::Kind;

// --help before its options.
constexpr const char* helpHead =
    "Usage: verbaloom-cli [--level N] [--format tsv|json|csv [--details]]\n"
    "                     [--language LL_CC] [--thesaurus FILE.dat]\n"
    "                     [--exact | --dictionary FILE.aff]\n"
    "                     [--kind LIST] [--relation LIST]\n"
    "                     [--order file|shared] [--merge] [--max N]\n"
    "                     [--follow all|meaning] [--meanings SEED=N[,N...]]...\n"
    "                     (--text \"SEED TEXT\" | WORD...)\n"
    "       verbaloom-cli [OPTION...] --batch FILE [--quiet]\n"
    "       verbaloom-cli [OPTION...] --list-meanings WORD...\n"
    "       verbaloom-cli --list-languages\n"
    "       verbaloom-cli --compile [--language LL_CC | --thesaurus FILE.dat]\n"
    "\n"
    "Looks up the synonyms of up to ten seed words in a thesaurus (English unless\n"
    "--language names another) and prints one column of words per seed word, in\n"
    "the order the seeds were given. A seed word with no entry of its own is\n"
    "looked up without its leading and trailing punctuation, then by the stems\n"
    "Hunspell gives for that form (\"cars\" by \"car\"), then, in English, by\n"
    "its bases in WordNet's exception lists (/usr/share/wordnet/*.exc, Debian\n"
    "package wordnet-base: \"ran\" by \"run\"); the first of these with an\n"
    "entry answers, and the whole column comes from that entry. A seed word with\n"
    "no entry at all gets an empty column and a note on standard error\n"
    "(\"no entry for WORD\"), which leaves the exit status alone.\n"
    "\n"
    "Headwords are found ignoring case, and a headword the thesaurus lists more\n"
    "than once answers with every one of its entries. Notes in parentheses are\n"
    "taken off the words (\"pistola (fig.)\" is \"pistola\"), and words marked as\n"
    "antonyms are left out unless --relation asks for them.\n"
    "\n"
    "Each meaning of an entry has a label, which in most languages names its\n"
    "kind of word: noun, verb, adjective or adverb (\"(noun)\", \"(Adjectif Nom)\",\n"
    "\"(s.m.)\"). Each word has a relation to the entry's headword: synonym,\n"
    "similar, broader (\"car\" gives \"motor vehicle\"), narrower, related or\n"
    "antonym, read from its notes (\"(generic term)\", \"(Oberbegriff)\") or its\n"
    "meaning's label (Russian \"(антоним)\"); synonym when nothing says.\n"
    "\n"
    "Options:\n";

// --help after its options.
constexpr const char* helpTail =
    "\n"
    "Compiled thesauri: the first run on a thesaurus answers from its text and\n"
    "leaves a detached, low-priority verbaloom-cli --compile to write a compiled\n"
    "copy of it to $XDG_CACHE_HOME/verbaloom (~/.cache/verbaloom); later runs,\n"
    "of the window too, read that copy without parsing the text. --batch\n"
    "compiles first. A thesaurus that changed is compiled again, and so is a\n"
    "copy found damaged. The folder may be removed at any time; where it cannot\n"
    "be written, or others than the user could write to it or to the copy, runs\n"
    "answer from the text and say so once on standard error.\n"
    "\n"
    "Examples: verbaloom-cli --language de_DE --level 2 Haus schnell\n"
    "          verbaloom-cli --relation antonym hot     (the opposites of hot)\n"
    "          verbaloom-cli --kind verb --level 2 run  (only verbs)\n"
    "          verbaloom-cli --order shared --max 20 --level 2 quick fast rapid\n"
    "          verbaloom-cli --merge --level 2 quick fast rapid  (one list)\n"
    "          verbaloom-cli --format csv --level 2 car > car.csv\n"
    "          verbaloom-cli --follow meaning --level 2 light\n"
    "          verbaloom-cli --list-meanings light      (its numbered meanings)\n"
    "          verbaloom-cli --meanings light=2,5 --level 2 light\n"
    "          verbaloom-cli --batch keywords.txt --format json > columns.jsonl\n"
    "          verbaloom-cli --compile --language de_DE\n"
    "\n"
    "Exit status: 0 when every lookup answered; 1 when a lookup failed or the\n"
    "output could not be written (the message goes to standard error, and a\n"
    "failed write ends the run); 2 for a usage error (unknown option, level\n"
    "outside 1 to 3, an empty --thesaurus, a language with no thesaurus\n"
    "installed, --kind on a thesaurus whose labels name no kinds, no seed words\n"
    "(blanks alone are none) or more than ten, a --meanings number the seed's\n"
    "entry lacks, an argument that is not UTF-8), with nothing on standard\n"
    "output.\n"
    "With --batch: 0 when every line was answered; 1 when a line was refused or\n"
    "a lookup failed; 2 for a usage error, or a FILE that cannot be read or\n"
    "holds a NUL byte; 130 (SIGINT) or 143 (SIGTERM) when stopped, after the\n"
    "line in hand.\n"
    "Messages quote input with its control characters escaped (\\x1b, \\0) and\n"
    "cut a quoted word, line or value to 80 characters.\n";

// In the order --help lists them: name, kind, group, value name, help[, letter, action].
// A row's group names the step of parse() that reads its value (groupReaders).
const CliOption optionTable[] = {
    {"level", Kind::Value, Group::Output, "N",
     "1: the seed's synonyms; 2: also their synonyms;\n"
     "3: also the synonyms of those. Default 1. A word met\n"
     "at level 2 or 3 with no entry as written is looked\n"
     "up again without its nonspacing marks (the vowel\n"
     "marks of Arabic's terms); it stays as written."},
    {"format", Kind::Value, Group::Output, "tsv|json|csv",
     "tsv (default): a first line with the seed words, then\n"
     "row r holds word r of every column, an empty cell where\n"
     "a column has run out; tab-separated, LF line ends;\n"
     "control characters in words escaped (\\t, \\n, \\x1b).\n"
     "json: {\"level\": N, \"columns\": [{\"seed\": \"...\",\n"
     "\"headword\": \"...\", \"words\": [\"...\", ...]}, ...]},\n"
     "where headword is the entry the words came from, as\n"
     "the thesaurus spells it, or null when there was none.\n"
     "csv: tsv's table as RFC 4180 rows, CR LF line ends; a\n"
     "cell with a comma, a quote, a tab or a line break is\n"
     "quoted, its quotes doubled, its tabs and line breaks\n"
     "kept; other control characters escaped (\\x1b).\n"
     "Output is UTF-8, whatever the thesaurus's encoding."},
    {"language", Kind::Value, Group::Thesaurus, "LL_CC",
     "the thesaurus of that language (de_DE, pt_BR, cs_CZ...),\n"
     "th_LL_CC_v2.dat or th_LL_CC.dat in /usr/share/mythes and\n"
     "the other usual places (Debian packages mythes-*), and\n"
     "stems from Hunspell's LL_CC dictionary. Default en_US.\n"
     "Case and - for _ do not matter (de-de). A language\n"
     "alone takes its home region where that thesaurus is\n"
     "installed (de: de_DE, en: en_US, pt: pt_PT, no: nb_NO),\n"
     "else the first of the language's installed."},
    {"list-languages", Kind::Action, Group::Listing, nullptr,
     "lists the installed thesauri, one a line: the language,\n"
     "the .dat file, and whether stems are installed for it.",
     0, Action::ListLanguages},
    {"list-meanings", Kind::Action, Group::Stems, nullptr,
     "prints each WORD's entry, found as a seed's is, and its\n"
     "meanings, numbered as --meanings and --details number\n"
     "them. tsv: a line with the word and the headword (an\n"
     "empty cell and a note on standard error when there\n"
     "is no entry), then a line a meaning: number<TAB>kinds\n"
     "<TAB>label<TAB>words, kinds comma-separated, the\n"
     "label as written, words separated by |; an empty line\n"
     "after each word. json: one object a line, {\"word\":\n"
     "\"...\", \"headword\": \"...\" or null, \"meanings\":\n"
     "[{\"number\": 1, \"kinds\": [\"adjective\"], \"label\":\n"
     "\"(adj)\", \"words\": [\"...\", ...]}, ...]}. With --kind,\n"
     "only the meanings of those kinds, under their own\n"
     "numbers; the words are those --relation takes.",
     0, Action::ListMeanings},
    {"thesaurus", Kind::Value, Group::Thesaurus, "FILE",
     "a MyThes .dat file to use, with the .idx of the same\n"
     "stem beside it if there is one. It wins over the file\n"
     "--language would find; stems still follow --language."},
    {"exact", Kind::Flag, Group::Stems, nullptr,
     "looks every seed word up exactly as given: no\n"
     "punctuation is dropped and no stems nor bases are\n"
     "tried."},
    {"dictionary", Kind::Value, Group::Stems, "FILE",
     "the Hunspell .aff file stems come from, with the .dic\n"
     "of the same name beside it. Default: LL_CC.aff of the\n"
     "language in /usr/share/hunspell and the other usual\n"
     "places (Debian packages hunspell-*). Without a\n"
     "dictionary, seed words only lose their punctuation,\n"
     "and standard error says so once, naming the package."},
    {"text", Kind::Value, Group::Seeds, "TEXT",
     "seed words as typed in the window: tabs and line breaks\n"
     "become spaces, blanks at both ends are dropped, the\n"
     "rest is split at spaces."},
    {"batch", Kind::Value, Group::Seeds, "FILE",
     "a seed text a line, read from FILE (- for standard\n"
     "input) and split as --text splits it; LF or CR LF\n"
     "line ends. One open thesaurus answers every line and\n"
     "keeps its answers; the options above apply to all.\n"
     "json: one object a line, what a single run prints\n"
     "with \"line\": N (from 1) first; {\"line\": N,\n"
     "\"columns\": []} for a blank line; {\"line\": N,\n"
     "\"error\": \"...\"} for a line refused (more than ten\n"
     "words, not UTF-8, longer than 64 KiB) or whose\n"
     "lookup failed. tsv: each line's block, then an\n"
     "empty line; a refused line's block is empty. csv: a\n"
     "header row line,seed,word, then a row for each word\n"
     "of each line; a refused line has none. In tsv and\n"
     "csv, standard error names a refused line and why.\n"
     "With --merge, each line's list: {\"line\": N,\n"
     "\"words\": [...]} in json, a block and an empty line\n"
     "in tsv, rows line,word,count in csv.\n"
     "A NUL byte makes the input no list: a file with one\n"
     "in its first 64 KiB is refused before its first\n"
     "line; otherwise the run stops at the line that\n"
     "holds it, the lines before it answered.\n"
     "A line is written as soon as it is done, and output\n"
     "is flushed at least once a second. SIGINT or SIGTERM\n"
     "ends the run after the line in hand. On a terminal,\n"
     "standard error shows lines done, lines a second and\n"
     "the time left."},
    {"quiet", Kind::Flag, Group::Seeds, nullptr, "no progress line."},
    {"compile", Kind::Action, Group::Cache, nullptr,
     "compiles the thesaurus --language or --thesaurus names\n"
     "into the cache folder now, and prints where the\n"
     "compiled file went.",
     0, Action::Compile},
    {"no-cache", Kind::Flag, Group::Cache, nullptr,
     "answers from the thesaurus's text: no compiled file\n"
     "is read or made."},
    {"kind", Kind::Value, Group::Meanings, "LIST",
     "only meanings of these kinds of word are answered and\n"
     "followed, at every level: noun, verb, adjective,\n"
     "adverb, or WordNet's letters n, v, a, r, comma-\n"
     "separated. Meanings whose label names no kind are\n"
     "left out, and standard error says at the end how\n"
     "many. A thesaurus whose language's labels name no\n"
     "kinds (German, Danish...) refuses it."},
    {"relation", Kind::Value, Group::Meanings, "LIST",
     "only words of these relations are taken, at every\n"
     "level: synonym, similar, broader, narrower, related,\n"
     "antonym, comma-separated. Default: all but antonym.\n"
     "Antonyms come from the seed's own answer only (the\n"
     "opposites of the opposites are its synonyms);\n"
     "deeper levels follow the other relations listed."},
    {"follow", Kind::Value, Group::Meanings, "all|meaning",
     "all (default): levels 2 and 3 follow every meaning of\n"
     "every word they look up. meaning: they follow a\n"
     "word's meaning only when it stays on the seed's: when,\n"
     "of its n words other than that word, at least\n"
     "min(2, n - 1) are the seed's headword or words of its\n"
     "level-1 column (one word besides it: always; two: one\n"
     "of them; more: two), ignoring case. Level 1 is the\n"
     "same either way."},
    {"meanings", Kind::Repeatable, Group::Meanings, "SEED=N[,N...]",
     "makes SEED's column from those of its meanings only,\n"
     "numbered as --list-meanings gives them: its level-1\n"
     "words are theirs, levels 2 and 3 grow from them, and\n"
     "--follow meaning stays on them. SEED matches a seed as\n"
     "typed, ignoring case, wherever it stands, in a batch\n"
     "too: cars=1 is meaning 1 of the entry car. Repeatable;\n"
     "a seed named again adds to its meanings. A number the\n"
     "seed's entry lacks is a usage error."},
    {"details", Kind::Flag, Group::Columns, nullptr,
     "with --format json, each word is an object: {\"word\":\n"
     "\"...\", \"level\": N, \"via\": \"...\", \"meaning\": N,\n"
     "\"meanings\": [N, ...], \"kinds\": [\"noun\"], \"label\":\n"
     "\"(noun)\", \"relation\": \"broader\", \"notes\":\n"
     "[\"generic term\"]}. via is the word whose answer\n"
     "brought it in (the seed's headword at level 1);\n"
     "meaning is the first meaning of that answer that\n"
     "holds it and meanings every one, numbered from 1\n"
     "across all of a headword's entries before any\n"
     "filter. When several words bring the same word, the\n"
     "first one met gives its details."},
    {"order", Kind::Value, Group::Columns, "file|shared",
     "file (default): each column in the order its words\n"
     "were met. shared: the words that more of the\n"
     "columns hold first, ties in that order: what\n"
     "several seeds agree on comes first."},
    {"max", Kind::Value, Group::Columns, "N",
     "keeps at most N words a column, after the order;\n"
     "with --merge, N words of the list."},
    {"merge", Kind::Flag, Group::Columns, nullptr,
     "one list of every column's words instead of the\n"
     "columns: each word once, ignoring case, spelled as\n"
     "first met, with how many columns hold it; the most\n"
     "shared first, ties in the order met, column by\n"
     "column. tsv: WORD<TAB>COUNT lines; json: {\"words\":\n"
     "[{\"word\": \"...\", \"count\": N}, ...]}; csv: a\n"
     "header row word,count, then a row for each word."},
    {"help", Kind::Action, Group::Program, nullptr, "shows this text.", 'h', Action::Help},
    {"version", Kind::Action, Group::Program, nullptr, "shows the version.", 'v', Action::Version},
    // Given to the compile a run leaves behind it (BackgroundCompile), not by people: not listed.
    {"background", Kind::Flag, Group::Cache, nullptr, nullptr},
};

using Problem = std::optional<QString>;

// Whether seeds hold nothing but what a seed text's splitting drops.
bool allBlank(const WordList& seeds) {
    // Each seed goes through the same two calls that split --text, so both agree on what a blank
    // is. One seed with anything left in it is enough for false; an empty list gives true, which
    // is how a --text of spaces alone, already split to nothing, is caught by readSeeds().
    for (qsizetype i = 0; i < seeds.count(); ++i) {
        if (!seedWords(breaksToSpaces(seeds.at(i))).isEmpty())
            return false;
    }
    return true;
}

// Like every group's step, returns the message of the first problem, or nullopt when its options
// fit. It has to run before the steps for meanings and columns: readRelations() tests
// options.level and readColumns() tests options.format.
Problem readOutput(const CliArguments& given, CliOptions& options) {
    if (given.isSet("level")) {
        bool ok = false;
        options.level = given.value("level").toInt(&ok);
        // toInt() clears ok for text that is no whole number or does not fit an int, so "two" and
        // "1.5" are refused by ok, and "0" and "4" by the range.
        if (!ok || options.level < 1 || options.level > 3)
            return QStringLiteral("--level must be 1, 2 or 3, not '%1'")
                .arg(quotedInput(given.value("level")));
    }
    if (given.isSet("format")) {
        const QString format = given.value("format");
        // Only json and csv write to options.format. tsv passes the last comparison and leaves the
        // format as CliOptions starts it, just as giving no --format does.
        if (format == QStringLiteral("json"))
            options.format = CliOptions::Format::Json;
        else if (format == QStringLiteral("csv"))
            options.format = CliOptions::Format::Csv;
        else if (format != QStringLiteral("tsv"))
            return QStringLiteral("--format must be tsv, json or csv, not '%1'")
                .arg(quotedInput(format));
    }
    return std::nullopt;
}

// Only reads the two names; whether a file can be opened is not tested here. Both may be given
// together, so neither excludes the other.
Problem readThesaurus(const CliArguments& given, CliOptions& options) {
    // An empty name would quietly fall back on the default thesaurus.
    options.thesaurus = given.value("thesaurus");
    if (given.isSet("thesaurus") && options.thesaurus.isEmpty())
        return QStringLiteral("--thesaurus needs a file name");

    // The tag names files: nothing but a tag may reach a path.
    if (given.isSet("language")) {
        // The spelling is kept beside the tag made from it, so that the messages can quote what
        // was typed.
        const QString spelling = given.value("language");
        const QString tag = LanguageRequest::tagOf(spelling);
        // Two refusals are told apart. A spelling that is a language but yields no tag gets the
        // message about that language; whatever else does not end as a tag falls to the next test,
        // which explains the form and lists what is installed.
        if (tag.isEmpty() && LanguageRequest::isLanguage(spelling))
            return LanguageRequest::unknownLanguageMessage(spelling);
        // This test also stops an empty tag whose spelling is no language, so ThesaurusLanguage is
        // built below from a tag that passed isTag().
        if (!ThesaurusLanguage::isTag(tag))
            return QStringLiteral("--language takes a tag such as de_DE or pt_BR, or a "
                                  "language such as de, not '%1'. %2")
                .arg(quotedInput(spelling), LanguageRequest::installedList());
        // languageGiven records that the language was asked for, which the tag alone cannot show:
        // --language en_US names the same language as the default.
        options.language = ThesaurusLanguage(tag);
        options.languageGiven = true;
    }
    return std::nullopt;
}

// Relies on parse() having set options.action already. What --compile cannot go with is tested
// here and not in the later steps, because parse() stops after this group when the action is
// Compile.
Problem readCache(const CliArguments& given, CliOptions& options) {
    options.noCache = given.isSet("no-cache");
    options.background = given.isSet("background");
    if (options.action == Action::Compile) {
        // readSeeds() does not run for --compile, so without this test seed words, --text or
        // --batch given with it would be ignored without a word.
        if (!given.words().isEmpty() || given.isSet("text") || given.isSet("batch"))
            return QStringLiteral("--compile takes no seed words: it compiles the "
                                  "thesaurus --language or --thesaurus names");
        if (options.noCache)
            return QStringLiteral("give either --compile or --no-cache, not both");
        // Returns before the --background test below, since --compile is the one action that
        // option may go with.
        return std::nullopt;
    }
    // Reached only when the action is not Compile. An action of an earlier group, such as --help,
    // ends the reading before this step, so --background beside it goes unnoticed.
    if (options.background)
        return QStringLiteral("--background goes with --compile");
    return std::nullopt;
}

// Takes the seeds from exactly one of three sources: --batch, --text or the plain words. A batch
// stores just its file name and leaves options.seeds empty; the other two fill options.seeds and
// leave options.batch empty. The tests at the end tell the cases apart by that.
Problem readSeeds(const CliArguments& given, CliOptions& options) {
    const QStringList& words = given.words();
    options.quiet = given.isSet("quiet");
    // A listing has no columns: any number of words, from the command line.
    const bool listing = options.action == Action::ListMeanings;
    if (listing && given.isSet("batch"))
        return QStringLiteral("--list-meanings takes its words on the command line, not from "
                              "--batch");
    // Comes before the general test for missing words so that the message names --list-meanings.
    // --text counts as a source here, so a listing may take its words from it.
    if (listing && words.isEmpty() && !given.isSet("text"))
        return QStringLiteral("--list-meanings needs a word or more");
    if (given.isSet("batch")) {
        if (!words.isEmpty() || given.isSet("text"))
            return QStringLiteral("give the seed words either with --batch or on the "
                                  "command line, not both");
        options.batch = given.value("batch");
        // An empty options.batch means "no batch" to the test for blank seeds below, so an empty
        // name must be refused here; otherwise it would be reported as missing seed words.
        if (options.batch.isEmpty())
            return QStringLiteral("--batch needs a file name, or - for standard input");
    } else if (given.isSet("text")) {
        if (!words.isEmpty())
            return QStringLiteral("give the seed words either with --text or as words, not both");
        // The text is split at spaces, so --text "hot dog" gives two seeds. As a plain argument,
        // "hot dog" is appended whole in the branch below and stays one seed.
        options.seeds = seedWords(breaksToSpaces(given.value("text")));
    } else {
        if (words.isEmpty())
            return QStringLiteral("no seed words given");
        // Arguments are not trimmed or split here. A blank one among others is therefore kept as a
        // seed; only a list made of nothing but blanks is refused below.
        for (const QString& word : words)
            options.seeds.append(word);
    }
    // Blanks alone ask for nothing, as no seed words do.
    if (options.batch.isEmpty() && allBlank(options.seeds))
        return QStringLiteral("no seed words given");
    // Counts the seeds after --text has been split, so a single argument can exceed the limit.
    // With --batch the list is still empty and the test passes.
    if (!listing && options.seeds.count() > CliOptions::maxSeeds)
        return CliOptions::tooManySeeds(options.seeds.count());
    return std::nullopt;
}

// Collects the kinds in a set of flags, so the order of the names does not matter and a name given
// twice changes nothing: "noun,verb,n" asks for the same as "verb,noun". A bad name after good
// ones leaves options half written, which does no harm because parse() then drops it.
Problem readKinds(const CliArguments& given, CliOptions& options) {
    for (const QString& name : given.value("kind").split(u',')) {
        // Blanks around a name are dropped for the comparison, so "noun, verb" is accepted. The
        // message below quotes the piece as it was typed, blanks included.
        const std::optional<WordKind> kind = WordSense::kindNamed(name.trimmed());
        if (!kind)
            return QStringLiteral("--kind takes noun, verb, adjective or adverb "
                                  "(or n, v, a, r), comma-separated, not '%1'")
                .arg(quotedInput(name));
        options.filter.kinds |= *kind;
    }
    return std::nullopt;
}

Problem readRelations(const CliArguments& given, CliOptions& options) {
    // The list replaces the default set instead of adding to it: without this line --relation
    // broader would still take the synonyms that are in the default. The step is called only when
    // --relation was given, so the default survives otherwise.
    options.filter.relations = {};
    for (const QString& name : given.value("relation").split(u',')) {
        const std::optional<Relation> relation = WordSense::relationNamed(name.trimmed());
        if (!relation)
            return QStringLiteral("--relation takes synonym, similar, broader, "
                                  "narrower, related or antonym, comma-separated, "
                                  "not '%1'")
                .arg(quotedInput(name));
        // Flags again, as for the kinds: repeated names are harmless, and "antonym,broader"
        // differs from antonym alone in the test below, so it may go with --level 2.
        options.filter.relations |= *relation;
    }
    // The opposites of the opposites are the seed's own synonyms: antonyms
    // come from the seed's answer only, and deeper levels need something to follow.
    if (options.filter.relations == Relations(Relation::Antonym) && options.level > 1)
        return QStringLiteral("--relation antonym gives the opposites of the seed "
                              "words only: use it with --level 1, or name other "
                              "relations to follow beyond the seeds");
    return std::nullopt;
}

// Called only when --follow was given. "all" passes the second comparison and writes nothing,
// which leaves options.follow at its initial value.
Problem readFollow(const CliArguments& given, CliOptions& options) {
    const QString follow = given.value("follow");
    if (follow == QStringLiteral("meaning"))
        options.follow = ColumnGenerator::Options::Follow::Meaning;
    else if (follow != QStringLiteral("all"))
        return QStringLiteral("--follow must be all or meaning, not '%1'").arg(quotedInput(follow));
    return std::nullopt;
}

// SEED=N[,N...]: the seed up to the last '=', which a seed may hold.
Problem readChosenMeanings(const QString& given, MeaningChoice& meanings) {
    // Splitting at the last '=' means "a=b=2" chooses meaning 2 for the seed "a=b".
    const qsizetype equals = given.lastIndexOf(u'=');
    // Refuses a value with no '=' (-1), one with no seed before it ("=3", position 0) and one with
    // no number after it ("cars=").
    if (equals <= 0 || equals == given.size() - 1)
        return QStringLiteral("--meanings takes SEED=N[,N...], not '%1'").arg(quotedInput(given));
    std::vector<int> numbers;
    // Cuts the part after '=' at its commas: "light=2,5" gives the numbers 2 and 5. An empty
    // piece, as in "light=2,,5", is no number and is refused.
    for (const QString& number : given.mid(equals + 1).split(u',')) {
        bool ok = false;
        const int n = number.toInt(&ok);
        // Unlike the lists of --kind and --relation, this one takes no blanks around its items:
        // "light=2, 5" is refused for " 5". Only the lower bound can be tested here, since the
        // count of the entry's meanings is not known while arguments are read; meaningsLacking()
        // words the refusal for a number that is too high.
        if (!ok || n < 1 || number.trimmed() != number)
            return QStringLiteral("--meanings takes meaning numbers from 1, not '%1' in '%2'")
                .arg(quotedInput(number), quotedInput(given));
        numbers.push_back(n);
    }
    // Reached only when every number was good, so a refused value adds nothing to meanings.
    meanings.choose(given.left(equals), numbers);
    return std::nullopt;
}

// Each list is read only when its option was given, so that the defaults of the others stay as
// they are. The first problem ends the step, and the order here decides which one is reported when
// several values are wrong.
Problem readMeanings(const CliArguments& given, CliOptions& options) {
    if (given.isSet("kind")) {
        // The condition is true when the returned Problem holds a message; nullopt goes on to the
        // next option.
        if (Problem problem = readKinds(given, options))
            return problem;
    }
    if (given.isSet("relation")) {
        if (Problem problem = readRelations(given, options))
            return problem;
    }
    if (given.isSet("follow")) {
        if (Problem problem = readFollow(given, options))
            return problem;
    }
    // Every --meanings given is read in turn into the same MeaningChoice, so light=2 and run=1 can
    // stand side by side. Without the option the list is empty and the loop does nothing.
    for (const QString& chosen : given.values("meanings")) {
        if (Problem problem = readChosenMeanings(chosen, options.meanings))
            return problem;
    }
    return std::nullopt;
}

// Needs the format that readOutput() stored, so this group has to stay after Output. Flags that
// exclude each other are stored first and then compared.
Problem readColumns(const CliArguments& given, CliOptions& options) {
    options.details = given.isSet("details");
    // Tested against the stored format, so --details is refused both with another --format and
    // with none at all.
    if (options.details && options.format != CliOptions::Format::Json)
        return QStringLiteral("--details needs --format json");
    // The details are a column's: a merged word comes from several.
    options.merge = given.isSet("merge");
    if (options.details && options.merge)
        return QStringLiteral("give either --details or --merge, not both");
    // As with the format, the default's name is accepted but writes nothing: "file" leaves
    // options.order as it started.
    if (given.isSet("order")) {
        const QString order = given.value("order");
        if (order == QStringLiteral("shared"))
            options.order = ColumnGenerator::Options::Order::Shared;
        else if (order != QStringLiteral("file"))
            return QStringLiteral("--order must be file or shared, not '%1'")
                .arg(quotedInput(order));
    }
    if (given.isSet("max")) {
        bool ok = false;
        // options.max is written only when the option was given, so its initial value goes on
        // standing for no limit asked for.
        options.max = given.value("max").toInt(&ok);
        // A number too large for an int, such as 3000000000, clears ok and is refused like any
        // other bad value instead of wrapping round; 0 and negative numbers fail the second test.
        if (!ok || options.max < 1)
            return QStringLiteral("--max takes a number of words, 1 or more, not '%1'")
                .arg(quotedInput(given.value("max")));
    }
    return std::nullopt;
}

// The last group's step. It still runs for --list-meanings, which belongs to the same group,
// because that action looks its words up as seeds are looked up.
Problem readStems(const CliArguments& given, CliOptions& options) {
    options.exact = given.isSet("exact");
    // Tests that --dictionary was given, not that it has a value, so --exact is refused beside an
    // empty --dictionary as well.
    if (options.exact && given.isSet("dictionary"))
        return QStringLiteral("give either --exact or --dictionary, not both");
    // Empty both when the option was not given and when it was given an empty name; the two are
    // not told apart here.
    options.dictionary = given.value("dictionary");
    return std::nullopt;
}

// Ties a group to the function that reads its options. A new group needs a row here in the enum's
// order; an option whose group has no reader would be parsed but its value left unread.
struct GroupReader {
    Group group;
    // Returns a message when something does not fit, nullopt otherwise. It may have written part
    // of options by then, so the caller must not use options after a problem.
    Problem (*read)(const CliArguments& given, CliOptions& options);
};

// In the order of the groups; Program and Listing have nothing to read.
constexpr GroupReader groupReaders[] = {
    {Group::Output, readOutput}, {Group::Thesaurus, readThesaurus}, {Group::Cache, readCache},
    {Group::Seeds, readSeeds},   {Group::Meanings, readMeanings},   {Group::Columns, readColumns},
    {Group::Stems, readStems},
};
// parse() stops at the first reader whose group lies after the action's. With a row out of order
// it could stop too early and skip a step the action needs, or run a step before the one whose
// values it tests, so the build fails instead.
static_assert(std::ranges::is_sorted(groupReaders, {}, &GroupReader::group));

// Starts from a new CliOptions instead of the one being filled, so that a refusal carries only the
// action UsageError and the message, and none of the values read before the problem.
CliOptions refused(const QString& problem) {
    CliOptions options;
    options.action = Action::UsageError;
    options.problem = problem;
    return options;
}

} // namespace

// Put together on the first call and kept in a static, so the pointer returned stays valid after
// the call and later calls give the same text. The middle part comes from optionTable, the table
// parse() reads too, so the options shown are rows the parser knows; rows without help text are
// left out.
const char* CliOptions::helpText() {
    static const QByteArray text = helpHead + CliOption::helpOf(optionTable) + helpTail;
    return text.constData();
}

QString CliOptions::tooManySeeds(qsizetype count) {
    return QStringLiteral("at most %1 seed words, not %2").arg(maxSeeds).arg(count);
}

// Words the refusal of a --meanings number once the seed has been looked up. count matters only
// when there is an entry; hasEntry is tested first so that a seed without one is not said to have
// 0 meanings.
QString CliOptions::meaningsLacking(const QString& seed, bool hasEntry, qsizetype count,
                                    int number) {
    if (!hasEntry)
        return QStringLiteral("--meanings: '%1' has no entry, so no meaning %2")
            .arg(quotedInput(seed))
            .arg(number);
    // %3 is the plural ending: a count of 1 gives "has 1 meaning, not 4", a count of 3 gives "has
    // 3 meanings, not 5".
    return QStringLiteral("--meanings: '%1' has %2 meaning%3, not %4")
        .arg(quotedInput(seed))
        .arg(count)
        .arg(count == 1 ? QString() : QStringLiteral("s"))
        .arg(number);
}

// Works on the raw bytes of argv, because once they are turned into a QString the invalid ones can
// no longer be recognised. The program's name at index 0 is passed over, which leaves 0 free to
// mean that every argument is valid. If the second argument after the name is the first bad one,
// the result is 2, and parse() reports "argument 2 is not UTF-8".
int CliOptions::notUtf8Argument(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (!QByteArrayView(argv[i]).isValidUtf8())
            return i;
    }
    return 0;
}

// Goes from the raw arguments to options in fixed steps: bad encoding first, then what the parser
// refuses, then the action, then the groups in order. The first problem found is the only one
// reported, and the result then has the action UsageError.
CliOptions CliOptions::parse(const QStringList& arguments, int notUtf8) {
    // Read as text, its bytes would be U+FFFD: a seed or a name not the one given.
    if (notUtf8 > 0)
        return refused(QStringLiteral("argument %1 is not UTF-8").arg(notUtf8));
    // CliArguments keeps a view of the table instead of a copy; optionTable lives as long as the
    // program, so the view and the pointer action() returns into it stay good.
    const CliArguments given(optionTable, arguments);
    // Comes before the action is looked at, so an unknown option is refused even beside --help.
    if (!given.problem().isEmpty())
        return refused(given.problem());
    CliOptions options;
    // Set before any reader runs, because readCache() and readSeeds() branch on options.action.
    // With no action given it keeps the value CliOptions starts with.
    const CliOption* action = given.action();
    if (action != nullptr)
        options.action = action->action;
    for (const GroupReader& reader : groupReaders) {
        // The strict > lets the action's own group be read. --list-languages belongs to a group
        // before all the readers, so none runs; --compile gets Output, Thesaurus and Cache;
        // --list-meanings is in the last group and gets them all. So --help --level 9 shows the
        // help, while --compile --level 9 is refused.
        if (action != nullptr && reader.group > action->group)
            break;
        if (const Problem problem = reader.read(given, options))
            return refused(*problem);
    }
    return options;
}
