// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/DebianPackages.h"

#include "thesaurus/mythes/HomeRegions.h"

#include <QStringList>

namespace {

// Answers which Debian package installs the thesaurus or the spelling dictionary for a tag such as
// de_CH, from a table fixed at compile time. Both lookups go through packageFor(), which walks the
// table and lets installsTag() compare one row with the tag. A dictionary lookup that finds
// nothing tries once more with the tag HomeRegions gives for the language, while a thesaurus
// lookup does not. The listing turns the same rows the other way, from language and regions back
// into tags. No state changes between calls, so they may come in any order.
enum class Holds { Thesaurus, Dictionary };

// One row for each pair of package and language: a package that serves two languages takes two
// rows, as mythes-no does for nb and nn. The members are plain pointers to literals, which lets
// the whole table be constexpr.
struct Entry {
    Holds holds;
    // Not unique in the table, and not to be built from a tag: et_EE is served by myspell-et,
    // de_CH by hunspell-de-ch.
    const char* name;
    // Compared with the part of a tag before its first underscore, so it may differ from the
    // package's name: hunspell-kmr stands under both ckb and ku.
    const char* language;
    // The regions of the files the package installs, for the tags
    // language_REGION: th_es_AR_v2.dat and the like are links to one file.
    const char* regions;
};

// From the file lists of Debian 12's packages: every mythes-* package, and
// the hunspell-* package of each language (myspell-* where a language has no
// hunspell-*). Files whose names are no tag (ca_ES-valencia.aff, eo.aff,
// kmr_Latn.aff, sr_Latn_RS.aff) are left out: nothing looks for them.
constexpr Entry entries[] = {
    {Holds::Thesaurus, "mythes-ar", "ar", "AE BH DZ EG IQ JO KW LB LY MA OM QA SA SD SY TN YE"},
    {Holds::Thesaurus, "mythes-bg", "bg", "BG"},
    {Holds::Thesaurus, "mythes-ca", "ca", "ES"},
    {Holds::Thesaurus, "mythes-cs", "cs", "CZ"},
    {Holds::Thesaurus, "mythes-da", "da", "DK"},
    {Holds::Thesaurus, "mythes-de", "de", "DE"},
    {Holds::Thesaurus, "mythes-de-ch", "de", "CH"},
    {Holds::Thesaurus, "mythes-en-au", "en", "AU"},
    {Holds::Thesaurus, "mythes-en-us", "en", "US"},
    {Holds::Thesaurus, "mythes-es", "es",
     "AR BO CL CO CR CU DO EC ES GT HN MX NI PA PE PR PY SV US UY VE"},
    {Holds::Thesaurus, "mythes-fr", "fr", "BE CA CH FR LU MC"},
    {Holds::Thesaurus, "mythes-gl", "gl", "ES"},
    {Holds::Thesaurus, "mythes-gug", "gug", "PY"},
    {Holds::Thesaurus, "mythes-hu", "hu", "HU"},
    {Holds::Thesaurus, "mythes-id", "id", "ID"},
    {Holds::Thesaurus, "mythes-is", "is", "IS"},
    {Holds::Thesaurus, "mythes-it", "it", "IT"},
    {Holds::Thesaurus, "mythes-lv", "lv", "LV"},
    {Holds::Thesaurus, "mythes-ne", "ne", "NP"},
    {Holds::Thesaurus, "mythes-no", "nb", "NO"},
    {Holds::Thesaurus, "mythes-no", "nn", "NO"},
    {Holds::Thesaurus, "mythes-pl", "pl", "PL"},
    {Holds::Thesaurus, "mythes-pt-br", "pt", "BR"},
    {Holds::Thesaurus, "mythes-pt-pt", "pt", "PT"},
    {Holds::Thesaurus, "mythes-ro", "ro", "RO"},
    {Holds::Thesaurus, "mythes-ru", "ru", "RU"},
    {Holds::Thesaurus, "mythes-sk", "sk", "SK"},
    {Holds::Thesaurus, "mythes-sl", "sl", "SI"},
    {Holds::Thesaurus, "mythes-sv", "sv", "FI SE"},
    {Holds::Thesaurus, "mythes-uk", "uk", "UA"},

    {Holds::Dictionary, "hunspell-af", "af", "ZA"},
    {Holds::Dictionary, "hunspell-an", "an", "ES"},
    {Holds::Dictionary, "hunspell-ar", "ar",
     "AE BH DZ EG IN IQ JO KW LB LY MA OM QA SA SD SY TN YE"},
    {Holds::Dictionary, "hunspell-be", "be", "BY"},
    {Holds::Dictionary, "hunspell-bg", "bg", "BG"},
    {Holds::Dictionary, "hunspell-bn", "bn", "BD IN"},
    {Holds::Dictionary, "hunspell-bo", "bo", "CN IN"},
    {Holds::Dictionary, "hunspell-br", "br", "FR"},
    {Holds::Dictionary, "hunspell-bs", "bs", "BA"},
    {Holds::Dictionary, "hunspell-ca", "ca", "ES"},
    {Holds::Dictionary, "hunspell-kmr", "ckb", "IQ"},
    {Holds::Dictionary, "hunspell-cs", "cs", "CZ"},
    {Holds::Dictionary, "hunspell-da", "da", "DK"},
    {Holds::Dictionary, "hunspell-de-at", "de", "AT"},
    {Holds::Dictionary, "hunspell-de-ch", "de", "CH LI"},
    {Holds::Dictionary, "hunspell-de-de", "de", "BE DE LU"},
    {Holds::Dictionary, "hunspell-dz", "dz", "BT"},
    {Holds::Dictionary, "hunspell-el", "el", "GR"},
    {Holds::Dictionary, "hunspell-en-au", "en", "AU"},
    {Holds::Dictionary, "hunspell-en-ca", "en", "CA"},
    {Holds::Dictionary, "hunspell-en-gb", "en", "GB"},
    {Holds::Dictionary, "hunspell-en-us", "en", "US"},
    {Holds::Dictionary, "hunspell-en-za", "en", "ZA"},
    {Holds::Dictionary, "hunspell-es", "es",
     "AR BO CL CO CR CU DO EC ES GT HN MX NI PA PE PR PY SV US UY VE"},
    {Holds::Dictionary, "myspell-et", "et", "EE"},
    {Holds::Dictionary, "hunspell-eu", "eu", "ES FR"},
    {Holds::Dictionary, "myspell-fa", "fa", "IR"},
    {Holds::Dictionary, "myspell-fo", "fo", "FO"},
    {Holds::Dictionary, "hunspell-fr", "fr", "BE CA CH FR LU MC"},
    {Holds::Dictionary, "myspell-ga", "ga", "IE"},
    {Holds::Dictionary, "hunspell-gd", "gd", "GB"},
    {Holds::Dictionary, "hunspell-gl", "gl", "ES"},
    {Holds::Dictionary, "hunspell-gu", "gu", "IN"},
    {Holds::Dictionary, "hunspell-gug", "gug", "PY"},
    {Holds::Dictionary, "myspell-gv", "gv", "GB"},
    {Holds::Dictionary, "hunspell-he", "he", "IL"},
    {Holds::Dictionary, "hunspell-hi", "hi", "IN"},
    {Holds::Dictionary, "hunspell-hr", "hr", "HR"},
    {Holds::Dictionary, "hunspell-hu", "hu", "HU"},
    {Holds::Dictionary, "myspell-hy", "hy", "AM"},
    {Holds::Dictionary, "hunspell-id", "id", "ID"},
    {Holds::Dictionary, "hunspell-is", "is", "IS"},
    {Holds::Dictionary, "hunspell-it", "it", "CH IT"},
    {Holds::Dictionary, "hunspell-kk", "kk", "KZ"},
    {Holds::Dictionary, "hunspell-ko", "ko", "KR"},
    {Holds::Dictionary, "hunspell-kmr", "ku", "SY TR"},
    {Holds::Dictionary, "hunspell-lo", "lo", "LA"},
    {Holds::Dictionary, "hunspell-lt", "lt", "LT"},
    {Holds::Dictionary, "hunspell-lv", "lv", "LV"},
    {Holds::Dictionary, "hunspell-ml", "ml", "IN"},
    {Holds::Dictionary, "hunspell-mn", "mn", "MN"},
    {Holds::Dictionary, "hunspell-no", "nb", "NO"},
    {Holds::Dictionary, "hunspell-ne", "ne", "NP"},
    {Holds::Dictionary, "hunspell-nl", "nl", "AW BE NL SR"},
    {Holds::Dictionary, "hunspell-no", "nn", "NO"},
    {Holds::Dictionary, "hunspell-oc", "oc", "FR"},
    {Holds::Dictionary, "hunspell-pl", "pl", "PL"},
    {Holds::Dictionary, "hunspell-pt-br", "pt", "BR"},
    {Holds::Dictionary, "hunspell-pt-pt", "pt", "PT"},
    {Holds::Dictionary, "hunspell-ro", "ro", "RO"},
    {Holds::Dictionary, "hunspell-ru", "ru", "RU"},
    {Holds::Dictionary, "hunspell-si", "si", "LK"},
    {Holds::Dictionary, "hunspell-sk", "sk", "SK"},
    {Holds::Dictionary, "hunspell-sl", "sl", "SI"},
    {Holds::Dictionary, "myspell-sq", "sq", "AL"},
    {Holds::Dictionary, "hunspell-sr", "sr", "ME RS"},
    {Holds::Dictionary, "hunspell-sv", "sv", "FI SE"},
    {Holds::Dictionary, "hunspell-sw", "sw", "KE TZ"},
    {Holds::Dictionary, "hunspell-te", "te", "IN"},
    {Holds::Dictionary, "hunspell-th", "th", "TH"},
    {Holds::Dictionary, "hunspell-tr", "tr", "TR"},
    {Holds::Dictionary, "hunspell-uk", "uk", "UA"},
    {Holds::Dictionary, "hunspell-uz", "uz", "UZ"},
    {Holds::Dictionary, "hunspell-vi", "vi", "VN"},
};

// Both parts must match exactly, case included. For sv_FI the row with sv and "FI SE" matches; a
// bare sv matches no row.
bool installsTag(const Entry& package, const QString& tag) {
    const QString language = tag.section(u'_', 0, 0);
    // Only the second part counts as the region: sr_Latn_RS gives Latn, which no row lists, and
    // anything after a second region-like part is ignored.
    const QString region = tag.section(u'_', 1, 1);
    // The regions are split before the search so that whole codes are compared, not pieces of the
    // string. The test for an empty region comes first, as splitting an empty list would give one
    // empty string, equal to it.
    return !region.isEmpty() && language == QLatin1String(package.language) &&
           QString::fromLatin1(package.regions).split(u' ').contains(region);
}

// The first matching row wins. No two rows of one kind share a language and region, so their order
// decides nothing now; a new row that overlaps an earlier one would never be found for the shared
// tag.
QString packageFor(Holds holds, const QString& tag) {
    for (const Entry& package : entries) {
        // The kind has to be checked too: en_US is in a row of each kind, and the thesaurus rows
        // stand first, so a dictionary lookup would otherwise get mythes-en-us.
        if (package.holds == holds && installsTag(package, tag))
            return QString::fromLatin1(package.name);
    }
    // An empty string means no package, which dictionaryPackage() relies on to know when to try
    // again.
    return QString();
}

} // namespace

// Exact tags only: en_GB gives an empty string, although en has rows for AU and US.
QString DebianPackages::thesaurusPackage(const QString& tag) {
    return packageFor(Holds::Thesaurus, tag);
}

QString DebianPackages::dictionaryPackage(const QString& tag) {
    // The tag's own region goes first, so de_AT gives hunspell-de-at and not the package of
    // another German region.
    const QString own = packageFor(Holds::Dictionary, tag);
    if (!own.isEmpty())
        return own;
    // Only the language is passed on, so a tag with no region, or one no row lists, still has a
    // chance: for fr_DZ, if the home tag is fr_FR, the answer is hunspell-fr. If that tag has no
    // row either, the result is empty.
    return packageFor(Holds::Dictionary, HomeRegions::tagOf(tag.section(u'_', 0, 0)));
}

// Gives one Package per row, in the table's order, without merging: hunspell-no comes twice, once
// with nb_NO and once with nn_NO. A caller that wants each name once has to join them itself.
std::vector<DebianPackages::Package> DebianPackages::all() {
    std::vector<Package> all;
    for (const Entry& entry : entries) {
        Package package{QString::fromLatin1(entry.name), entry.holds == Holds::Thesaurus, {}};
        // Builds the tags installsTag() accepts for this row: sv with "FI SE" becomes sv_FI and
        // sv_SE. The codes must stay separated by single spaces, as a doubled one would add a tag
        // with no region, sv_.
        for (const QString& region : QString::fromLatin1(entry.regions).split(u' '))
            package.tags.append(QLatin1String(entry.language) + u'_' + region);
        all.push_back(package);
    }
    return all;
}
