// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/HomeRegions.h"

namespace {

struct Home {
    const char* language;
    const char* tag;
};

// The region whose file the others link to where a package has several
// (ar_EG, es_ES, fr_FR), else the one where the language is most spoken;
// "no" is Norwegian as Debian's packages name it, whose files are Bokmål.
constexpr Home homes[] = {
    {"af", "af_ZA"},   {"an", "an_ES"}, {"ar", "ar_EG"},   {"be", "be_BY"}, {"bg", "bg_BG"},
    {"bn", "bn_BD"},   {"bo", "bo_CN"}, {"br", "br_FR"},   {"bs", "bs_BA"}, {"ca", "ca_ES"},
    {"ckb", "ckb_IQ"}, {"cs", "cs_CZ"}, {"da", "da_DK"},   {"de", "de_DE"}, {"dz", "dz_BT"},
    {"el", "el_GR"},   {"en", "en_US"}, {"es", "es_ES"},   {"et", "et_EE"}, {"eu", "eu_ES"},
    {"fa", "fa_IR"},   {"fo", "fo_FO"}, {"fr", "fr_FR"},   {"ga", "ga_IE"}, {"gd", "gd_GB"},
    {"gl", "gl_ES"},   {"gu", "gu_IN"}, {"gug", "gug_PY"}, {"gv", "gv_GB"}, {"he", "he_IL"},
    {"hi", "hi_IN"},   {"hr", "hr_HR"}, {"hu", "hu_HU"},   {"hy", "hy_AM"}, {"id", "id_ID"},
    {"is", "is_IS"},   {"it", "it_IT"}, {"kk", "kk_KZ"},   {"ko", "ko_KR"}, {"ku", "ku_TR"},
    {"lo", "lo_LA"},   {"lt", "lt_LT"}, {"lv", "lv_LV"},   {"ml", "ml_IN"}, {"mn", "mn_MN"},
    {"nb", "nb_NO"},   {"ne", "ne_NP"}, {"nl", "nl_NL"},   {"nn", "nn_NO"}, {"no", "nb_NO"},
    {"oc", "oc_FR"},   {"pl", "pl_PL"}, {"pt", "pt_PT"},   {"ro", "ro_RO"}, {"ru", "ru_RU"},
    {"si", "si_LK"},   {"sk", "sk_SK"}, {"sl", "sl_SI"},   {"sq", "sq_AL"}, {"sr", "sr_RS"},
    {"sv", "sv_SE"},   {"sw", "sw_TZ"}, {"te", "te_IN"},   {"th", "th_TH"}, {"tr", "tr_TR"},
    {"uk", "uk_UA"},   {"uz", "uz_UZ"}, {"vi", "vi_VN"},
};

} // namespace

QString HomeRegions::tagOf(const QString& language) {
    for (const Home& home : homes) {
        if (language == QLatin1String(home.language))
            return QString::fromLatin1(home.tag);
    }
    return QString();
}
