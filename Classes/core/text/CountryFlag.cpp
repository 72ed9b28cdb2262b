/*
 * Turns a two-letter country code into the path of a flag picture. The table of countries is the
 * single source: a second array derives one path from each name, in the same order, so one index
 * serves both. Callers hand around a type, which is the index plus one and leaves 0 free to mean
 * no flag. The header's flagOfCode chains the steps: it asks for the type, subtracts one and looks
 * up the path, so a type of 0 becomes -1 and yields an empty path. Both arrays are constant and
 * the methods are static, so no call changes what another one sees.
 */
#include "core/text/CountryFlag.h"

#include <algorithm>

// clang-format off
const std::array<Country, kCountryCount> Countries{{
    {"Abkhazia", ""}, {"Afghanistan", "AF"}, {"Aland", "AX"}, {"Albania", "AL"}, {"Algeria", "DZ"},
    {"American Samoa", "AS"}, {"Andorra", "AD"}, {"Angola", "AO"}, {"Anguilla", "AI"}, {"Antarctica", "AQ"},
    {"Antigua and Barbuda", "AG"}, {"Argentina", "AR"}, {"Armenia", "AM"}, {"Aruba", "AW"}, {"Australia", "AU"},
    {"Austria", "AT"}, {"Azerbaijan", "AZ"}, {"Bahamas", "BS"}, {"Bahrain", "BH"}, {"Bangladesh", "BD"},
    {"Barbados", "BB"}, {"Belarus", "BY"}, {"Belgium", "BE"}, {"Belize", "BZ"}, {"Benin", "BJ"}, {"Bermuda", "BM"},
    {"Bhutan", "BT"}, {"Bolivia", "BO"}, {"Bosnia and Herzegovina", "BA"}, {"Botswana", "BW"}, {"Brazil", "BR"},
    {"British Virgin Islands", ""}, {"Brunei", "BN"}, {"Bulgaria", "BG"}, {"Burkina Faso", "BF"}, {"Burundi", "BI"},
    {"Cambodia", "KH"}, {"Cameroon", "CM"}, {"Canada", "CA"}, {"Cape Verde", "CV"}, {"Cayman Islands", "KY"},
    {"Central African Republic", "CF"}, {"Chad", "TD"}, {"Chile", "CL"}, {"China", "CN"}, {"Colombia", "CO"},
    {"Commonwealth", ""}, {"Comoros", "KM"}, {"Costa Rica", "CR"}, {"Cote dIvoire", "CI"}, {"Croatia", "HR"},
    {"Cuba", "CU"}, {"Cyprus", "CY"}, {"Czech Republic", "CZ"}, {"Democratic Republic of the Congo", ""},
    {"Denmark", "DK"}, {"Djibouti", "DJ"}, {"Dominica", "DM"}, {"Dominican Republic", "DO"}, {"East Timor", "TL"},
    {"Ecuador", "EC"}, {"Egypt", "EG"}, {"El Salvador", "SV"}, {"England", ""}, {"Equatorial Guinea", "GQ"},
    {"Eritrea", "ER"}, {"Estonia", "EE"}, {"Ethiopia", "ET"}, {"European Union", ""}, {"Falkland Islands", "FK"},
    {"Faroes", "FO"}, {"Fiji", "FJ"}, {"Finland", "FI"}, {"France", "FR"}, {"Gabon", "GA"}, {"Gambia", "GM"},
    {"Georgia", "GE"}, {"Germany", "DE"}, {"Ghana", "GH"}, {"GoSquared", ""}, {"Greece", "GR"}, {"Greenland", "GL"},
    {"Grenada", "GD"}, {"Guam", "GU"}, {"Guatemala", "GT"}, {"Guernsey", "GG"}, {"Guinea Bissau", "GW"},
    {"Guinea", "GN"}, {"Guyana", "GY"}, {"Haiti", "HT"}, {"Honduras", "HN"}, {"Hong Kong", "HK"}, {"Hungary", "HU"},
    {"Iceland", "IS"}, {"India", "IN"}, {"Indonesia", "ID"}, {"Iran", "IR"}, {"Iraq", "IQ"}, {"Ireland", "IE"},
    {"Isle of Man", "IM"}, {"Israel", "IL"}, {"Italy", "IT"}, {"Jamaica", "JM"}, {"Japan", "JP"}, {"Jersey", "JE"},
    {"Jordan", "JO"}, {"Kazakhstan", "KZ"}, {"Kenya", "KE"}, {"Kiribati", "KI"}, {"Kosovo", ""}, {"Kuwait", "KW"},
    {"Kyrgyzstan", "KG"}, {"Laos", "LA"}, {"Latvia", "LV"}, {"Lebanon", "LB"}, {"Lesotho", "LS"}, {"Liberia", "LR"},
    {"Libya", "LY"}, {"Liechtenstein", "LI"}, {"Lithuania", "LT"}, {"Luxembourg", "LU"}, {"Macau", "MO"},
    {"Macedonia", "MK"}, {"Madagascar", "MG"}, {"Malawi", "MW"}, {"Malaysia", "MY"}, {"Maldives", "MV"}, {"Mali", "ML"},
    {"Malta", "MT"}, {"Mars", ""}, {"Marshall Islands", "MH"}, {"Mauritania", "MR"}, {"Mauritius", "MU"},
    {"Mexico", "MX"}, {"Micronesia", "FM"}, {"Moldova", "MD"}, {"Monaco", "MC"}, {"Mongolia", "MN"},
    {"Montenegro", "ME"}, {"Montserrat", "MS"}, {"Morocco", "MA"}, {"Mozambique", "MZ"}, {"Myanmar", "MM"},
    {"Nagorno Karabakh", ""}, {"Namibia", "NA"}, {"NATO", ""}, {"Nauru", "NR"}, {"Nepal", "NP"},
    {"Netherlands Antilles", ""}, {"Netherlands", "NL"}, {"New Zealand", "NZ"}, {"Nicaragua", "NI"}, {"Niger", "NE"},
    {"Nigeria", "NG"}, {"Norfolk Island", "NF"}, {"North Cyprus", ""}, {"North Korea", "KP"},
    {"Northern Mariana Islands", "MP"}, {"Norway", "NO"}, {"Olympics", ""}, {"Oman", "OM"}, {"Pakistan", "PK"},
    {"Palau", "PW"}, {"Palestine", "PS"}, {"Panama", "PA"}, {"Papua New Guinea", "PG"}, {"Paraguay", "PY"},
    {"Peru", "PE"}, {"Philippines", "PH"}, {"Pitcairn Islands", "PN"}, {"Poland", "PL"}, {"Portugal", "PT"},
    {"Puerto Rico", "PR"}, {"Qatar", "QA"}, {"Red Cross", ""}, {"Republic of the Congo", "CG"}, {"Romania", "RO"},
    {"Russia", "RU"}, {"Rwanda", "RW"}, {"Saint Barthelemy", "BL"}, {"Saint Helena", "SH"},
    {"Saint Kitts and Nevis", "KN"}, {"Saint Lucia", "LC"}, {"Saint Vincent and the Grenadines", "VC"}, {"Samoa", "WS"},
    {"San Marino", "SM"}, {"Sao Tome and Principe", "ST"}, {"Saudi Arabia", "SA"}, {"Scotland", ""}, {"Senegal", "SN"},
    {"Serbia", "RS"}, {"Seychelles", "SC"}, {"Sierra Leone", "SL"}, {"Singapore", "SG"}, {"Slovakia", "SK"},
    {"Slovenia", "SI"}, {"Solomon Islands", "SB"}, {"Somalia", "SO"}, {"Somaliland", ""}, {"South Africa", "ZA"},
    {"South Georgia and the South Sandwich Islands", "GS"}, {"South Korea", "KR"}, {"South Ossetia", ""},
    {"South Sudan", "SS"}, {"Spain", "ES"}, {"Sri Lanka", "LK"}, {"Sudan", "SD"}, {"Suriname", "SR"},
    {"Swaziland", "SZ"}, {"Sweden", "SE"}, {"Switzerland", "CH"}, {"Syria", "SY"}, {"Taiwan", "TW"},
    {"Tajikistan", "TJ"}, {"Tanzania", "TZ"}, {"Thailand", "TH"}, {"Togo", "TG"}, {"Tonga", "TO"},
    {"Trinidad and Tobago", "TT"}, {"Tunisia", "TN"}, {"Turkey", "TR"}, {"Turkmenistan", "TM"},
    {"Turks and Caicos Islands", "TC"}, {"Tuvalu", "TV"}, {"Uganda", "UG"}, {"Ukraine", "UA"},
    {"United Arab Emirates", ""}, {"United Kingdom", "GB"}, {"United Nations", ""}, {"United States", "US"},
    {"Uruguay", "UY"}, {"US Virgin Islands", ""}, {"Uzbekistan", "UZ"}, {"Vanuatu", "VU"}, {"Vatican City", "VA"},
    {"Venezuela", "VE"}, {"Vietnam", "VN"}, {"Wales", ""}, {"Western Sahara", "EH"}, {"Yemen", "YE"}, {"Zambia", "ZM"},
    {"Zimbabwe", "ZW"},
}};
// clang-format on

const std::array<std::string, kCountryCount> CountryFlags = [] {
    // Runs once, during static initialization. The order between source files is not fixed there,
    // so a static initializer elsewhere must not rely on these paths being filled in yet.
    std::array<std::string, kCountryCount> paths;
    // The picture is named after the country's name and not after its code: the row of "AF" gives
    // "flag/Afghanistan.png". Changing the spelling of a name in the table therefore changes the
    // file that is looked for.
    std::ranges::transform(Countries, paths.begin(),
                           [](const Country& country) { return "flag/" + std::string(country.name) + ".png"; });
    return paths;
}();

namespace {

// The first row has type 1, so 0 cannot be mistaken for a country.
constexpr int kNoFlag = 0;
// China stands at index 44 and a type is the index plus one. Inserting or removing a row above it
// means changing this number as well.
constexpr int kChina = 45;

// None of these codes stands in a row of the table, so without this list they would be treated as
// unknown and show the flag of China. A few, such as AE, do have a row by name, but its code is
// empty. A code that gets a row of its own has to leave this list, which is asked first.
constexpr std::array<std::string_view, 29> kCodesWithoutFlag{"AE", "BQ", "BV", "CC", "CD", "CK", "CW", "CX", "GF", "GI",
                                                             "GP", "HM", "IO", "MF", "MQ", "NC", "NU", "PF", "PM", "RE",
                                                             "SJ", "SX", "TF", "TK", "UM", "VG", "VI", "WF", "YT"};

}  // namespace

// Codes are compared exactly, so one in lower case is not recognized and ends as China.
int CountryFlag::getCountryCodeToCountryType(std::string_view code) {
    if (std::ranges::find(kCodesWithoutFlag, code) != kCodesWithoutFlag.end()) return kNoFlag;
    const auto* const found = std::ranges::find(Countries, code, &Country::code);
    // Empty text needs its own test. The search would match it with the first row that has an
    // empty code, Abkhazia at index 0, and the answer would be type 1.
    if (code.empty() || found == Countries.end()) return kChina;
    // "AF" is found at index 1 and gives type 2.
    return static_cast<int>(found - Countries.begin()) + 1;
}

std::string CountryFlag::getCountryFlag(int index) {
    // Valid indexes run from 0 to 241. The lower bound is needed too, because -1 arrives here for
    // a code without a flag.
    return index >= 0 && index < kCountryCount ? CountryFlags[static_cast<std::size_t>(index)] : std::string();
}
