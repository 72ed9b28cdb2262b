"""One flag for each row of the game's country table, all in the same inked frame."""
import base64
from pathlib import Path

from kit import (BLUE, GREEN, INK, ORANGE, PURPLE, RED, TEAL, WHITE, YELLOW, at, box, clipped, flat, gradient, label,
                 line, picture, rect, spikes)

FOLDER = "flag"
SOURCES = Path("/usr/share/iso-flags-svg/country-4x3")
WIDTH, HEIGHT = 80, 60
MARGIN = 3

# Row name: the file of iso-flags-svg that shows it.
PACKAGED = {
    "Afghanistan": "af", "Aland": "ax", "Albania": "al", "Algeria": "dz", "American Samoa": "as", "Andorra": "ad",
    "Angola": "ao", "Anguilla": "ai", "Antarctica": "aq", "Antigua and Barbuda": "ag", "Argentina": "ar",
    "Armenia": "am", "Aruba": "aw", "Australia": "au", "Austria": "at", "Azerbaijan": "az", "Bahamas": "bs",
    "Bahrain": "bh", "Bangladesh": "bd", "Barbados": "bb", "Belarus": "by", "Belgium": "be", "Belize": "bz",
    "Benin": "bj", "Bermuda": "bm", "Bhutan": "bt", "Bolivia": "bo", "Bosnia and Herzegovina": "ba", "Botswana": "bw",
    "Brazil": "br", "British Virgin Islands": "vg", "Brunei": "bn", "Bulgaria": "bg", "Burkina Faso": "bf",
    "Burundi": "bi", "Cambodia": "kh", "Cameroon": "cm", "Canada": "ca", "Cape Verde": "cv", "Cayman Islands": "ky",
    "Central African Republic": "cf", "Chad": "td", "Chile": "cl", "China": "cn", "Colombia": "co", "Comoros": "km",
    "Costa Rica": "cr", "Cote dIvoire": "ci", "Croatia": "hr", "Cuba": "cu", "Cyprus": "cy", "Czech Republic": "cz",
    "Democratic Republic of the Congo": "cd", "Denmark": "dk", "Djibouti": "dj", "Dominica": "dm",
    "Dominican Republic": "do", "East Timor": "tl", "Ecuador": "ec", "Egypt": "eg", "El Salvador": "sv",
    "Equatorial Guinea": "gq", "Eritrea": "er", "Estonia": "ee", "Ethiopia": "et", "European Union": "eu",
    "Falkland Islands": "fk", "Faroes": "fo", "Fiji": "fj", "Finland": "fi", "France": "fr", "Gabon": "ga",
    "Gambia": "gm", "Georgia": "ge", "Germany": "de", "Ghana": "gh", "Greece": "gr", "Greenland": "gl", "Grenada": "gd",
    "Guam": "gu", "Guatemala": "gt", "Guernsey": "gg", "Guinea Bissau": "gw", "Guinea": "gn", "Guyana": "gy",
    "Haiti": "ht", "Honduras": "hn", "Hong Kong": "hk", "Hungary": "hu", "Iceland": "is", "India": "in",
    "Indonesia": "id", "Iran": "ir", "Iraq": "iq", "Ireland": "ie", "Isle of Man": "im", "Israel": "il", "Italy": "it",
    "Jamaica": "jm", "Japan": "jp", "Jersey": "je", "Jordan": "jo", "Kazakhstan": "kz", "Kenya": "ke", "Kiribati": "ki",
    "Kuwait": "kw", "Kyrgyzstan": "kg", "Laos": "la", "Latvia": "lv", "Lebanon": "lb", "Lesotho": "ls", "Liberia": "lr",
    "Libya": "ly", "Liechtenstein": "li", "Lithuania": "lt", "Luxembourg": "lu", "Macau": "mo", "Macedonia": "mk",
    "Madagascar": "mg", "Malawi": "mw", "Malaysia": "my", "Maldives": "mv", "Mali": "ml", "Malta": "mt",
    "Marshall Islands": "mh", "Mauritania": "mr", "Mauritius": "mu", "Mexico": "mx", "Micronesia": "fm",
    "Moldova": "md", "Monaco": "mc", "Mongolia": "mn", "Montenegro": "me", "Montserrat": "ms", "Morocco": "ma",
    "Mozambique": "mz", "Myanmar": "mm", "Namibia": "na", "Nauru": "nr", "Nepal": "np", "Netherlands": "nl",
    "New Zealand": "nz", "Nicaragua": "ni", "Niger": "ne", "Nigeria": "ng", "Norfolk Island": "nf", "North Korea": "kp",
    "Northern Mariana Islands": "mp", "Norway": "no", "Olympics": "_olympic", "Oman": "om", "Pakistan": "pk",
    "Palau": "pw", "Palestine": "ps", "Panama": "pa", "Papua New Guinea": "pg", "Paraguay": "py", "Peru": "pe",
    "Philippines": "ph", "Pitcairn Islands": "pn", "Poland": "pl", "Portugal": "pt", "Puerto Rico": "pr", "Qatar": "qa",
    "Republic of the Congo": "cg", "Romania": "ro", "Russia": "ru", "Rwanda": "rw", "Saint Barthelemy": "bl",
    "Saint Helena": "sh", "Saint Kitts and Nevis": "kn", "Saint Lucia": "lc", "Saint Vincent and the Grenadines": "vc",
    "Samoa": "ws", "San Marino": "sm", "Sao Tome and Principe": "st", "Saudi Arabia": "sa", "Scotland": "_scotland",
    "Senegal": "sn", "Serbia": "rs", "Seychelles": "sc", "Sierra Leone": "sl", "Singapore": "sg", "Slovakia": "sk",
    "Slovenia": "si", "Solomon Islands": "sb", "Somalia": "so", "South Africa": "za",
    "South Georgia and the South Sandwich Islands": "gs", "South Korea": "kr", "South Sudan": "ss", "Spain": "es",
    "Sri Lanka": "lk", "Sudan": "sd", "Suriname": "sr", "Swaziland": "sz", "Sweden": "se", "Switzerland": "ch",
    "Syria": "sy", "Taiwan": "tw", "Tajikistan": "tj", "Tanzania": "tz", "Thailand": "th", "Togo": "tg", "Tonga": "to",
    "Trinidad and Tobago": "tt", "Tunisia": "tn", "Turkey": "tr", "Turkmenistan": "tm",
    "Turks and Caicos Islands": "tc", "Tuvalu": "tv", "Uganda": "ug", "Ukraine": "ua", "United Arab Emirates": "ae",
    "United Kingdom": "gb", "United Nations": "_united_nations", "United States": "us", "Uruguay": "uy",
     "Uzbekistan": "uz", "Vanuatu": "vu", "Vatican City": "va", "Venezuela": "ve",
    "Vietnam": "vn", "Wales": "_wales", "Western Sahara": "eh", "Yemen": "ye", "Zambia": "zm", "Zimbabwe": "zw",
}

# Rows that the package lacks get a pennant with their initials.
PENNANTS = {"Abkhazia": GREEN, "Commonwealth": BLUE, "GoSquared": TEAL, "Kosovo": BLUE, "Mars": ORANGE,
            "Nagorno Karabakh": RED, "NATO": BLUE, "Netherlands Antilles": PURPLE, "North Cyprus": RED,
            "Somaliland": GREEN, "South Ossetia": YELLOW, "US Virgin Islands": BLUE}
RED_ON_WHITE = {"England": "M34 0h12v24h34v12h-34v24h-12v-24h-34v-12h34Z",
                "Red Cross": "M33 10h14v13h13v14h-13v13h-14v-13h-13v-14h13Z"}


def packaged(stem):
    data = base64.b64encode((SOURCES / f"{stem}.svg").read_bytes()).decode()
    return f'<image width="{WIDTH}" height="{HEIGHT}" href="data:image/svg+xml;base64,{data}"/>'


def pennant(name, hue):
    initials = "".join(word[0] for word in name.split())
    return (rect(0, 0, WIDTH, HEIGHT, hue.base) + flat(f"M0 0L34 {HEIGHT / 2}L0 {HEIGHT}Z", hue.shade)
            + flat(spikes(12, HEIGHT / 2, 9, 4), WHITE) + label(54, HEIGHT / 2, initials, 28, max_width=42))


def framed(name, cloth):
    outline = box(0, 0, WIDTH, HEIGHT, 8)
    folds = gradient(outline, (0, WHITE, .2), (.35, INK, .1), (.65, WHITE, .12), (1, INK, .16), across=True)
    return picture(f"{FOLDER}/{name}.png", WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN,
                   at(MARGIN, MARGIN, clipped(outline, cloth) + folds + line(outline, 5)))


def assets():
    for name, stem in PACKAGED.items():
        yield framed(name, packaged(stem))
    for name, hue in PENNANTS.items():
        yield framed(name, pennant(name, hue))
    for name, emblem in RED_ON_WHITE.items():
        yield framed(name, rect(0, 0, WIDTH, HEIGHT, WHITE) + flat(emblem, "#ce1124"))
