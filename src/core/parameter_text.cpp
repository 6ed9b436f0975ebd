#include "core/parameter_text.h"

namespace polozkar {

const std::string& defaultParameterText() {
    static const std::string text =
        "/tlouska_cary;2 \r\n"
        "/pozice;100;100\r\n"
        "/razeni;1;0;2;5;4;6;3\r\n"
        "/sirka;13.88;43.67;15.76;37.51;34.61;31.53;14.68\r\n"
        "/vyska1;4.9\r\n"
        "/vyska2;6.8\r\n"
        "/hlavicka;Pozice;nazev;Kusu;Ciste rozmery;Material;Poznamka;List\r\n"
        "/volny;5\r\n"
        "-/fontname;Arial (TrueType)\r\n"
        "/fontsize1;2.5\r\n"
        "/fontsize2;3\r\n"
        "/sirka1;13.88;43.67;15.76;37.51;34.61;44.6;14.68\r\n";
    return text;
}

} // namespace polozkar
