// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/banks/banks.h"

namespace testek::banks {

// Surface of the cube: menu Felszín → Kocka.
const QuestionBank cubeSurface{
    u"Hogyan számítjuk ki a kocka felszínét?|5|A=a*a|A=a+a|A=a++a*6|A=4*(a*a)|A=6*a*a|",
    u"Hány lapja van a kockának?|1|6|7|8|10|12|",
    u"Hány éle van a kockának?|4|6|8|10|12|14|",
    u"Hány cm2 a kocka felszíne, ha élhosszúsága 12 cm?|1|864|8640|8,64|86400|86,4|",
    u"Hány dm2 a kocka felszíne, ha élhosszúsága 6 cm?|4|36|216|21,6|2,16|0,216|",
    u"Hány cm2 a kocka felszíne, ha egy lapjának a területe 4 dm2?|4|2,4|24|240|2400|24000|",
    u"Hány cm a kocka éle, ha felszíne 294 cm2?|1|7|5|6|6,5|8|",
    u"Hány cm a kocka éle, ha felszíne 15000 mm2?|5|50|500|0,5|2|5|",
    u"Hány mm2 a kocka felszíne, ha egy éle 8 cm 3 mm?|3|4133400|41,334|41334|413340|413,34|",
    u"Mekkora a kocka éle, ha felszíne 54 dm2?|3|3 cm|3 mm|3 dm|30 dm|0,3 m|",
    u"Mekkora területű papír kell egy 7 cm élhosszúságú kockabefedéséhez?|1|294 cm2|29,4 dm2|294 dm2|29,4 dm2|2940 cm2|",
    u"Belefér-e egy 8 cm élhosszúságú kockába egy 360 cm2felszínű kocka?|3|igen, mert a felszín 374 cm2;|igen, mert a felszín 380 cm2;|igen, mert a felszín 384 cm2;|nem, mert a két kocka felszíne egyenlő;|nem, mert a felszín 344 cm2|",
    u"Hány csúcsa van egy kockának?|1|8|6|4|10|12|",
    u"Hány dm2 a kocka felszíne, ha egy éle 53 cm?|3|16854|1685,4|168,54|16,854|1,6854|",
    u"Mekkora a kocka éle, ha felszíne 121,5 cm2?|2|0,45 cm|4,5 cm|4,5 dm|0,45 m|45 dm|",
};

// Surface of the cuboid: menu Felszín → Téglatest.
const QuestionBank cuboidSurface{
    u"Hány csúcsa van a téglatestnek?|2|6|8|10|12|14|",
    u"Hány lapja van a téglatestnek?|2|4|6|8|10|12|",
    u"Hogyan számítjuk ki a téglatest felszínét?|5|A=(a+b+c)*2|A=(a*b*c)2|A=(a*b+a*c+a*b)*2|A=(a*b+b*c)*2|A=(a*b+b*c+a*c)*2|",
    u"Hány cm2 a felszíne a téglatestnek, ha az egy csúcsba futó élei rendre 25 cm, 8 cm, 2 cm?|5|53,2|5320|530|523|532|",
    u"Hány dm2 a felszíne a téglatestnek, ha az egy csúcsba futó élei rendre 5 dm, 5 dm, 2 dm ?|1|90|9|0,9|900|9000|",
    u"Hány mm2 a felszíne a téglatestnek, ha az egy csúcsba futó élei rendre 27 cm, 6 dm, 220 mm ?|3|7068|70680|706800|706,8|70,68|",
    u"Hány mm2 a felszíne a téglatestnek, ha az egy csúcsba futó élei rendre 3 cm, 7 cm, 12 mm ?|3|66|660|6600|66000|6,6|",
    u"Hány éle van a téglatestnek?|4|6|8|10|12|14|",
    u"Hány cm2 karton kell a téglatest elkészítéséhez, ha egy csúcsba futó élei rendre 28 mm, 31 mm, 50 mm ?|1|76,36|736,6|7636|76360|763600|",
    u"Hány dkg festék kell a 20 dm, 7 dm 12 dm élhosszúságú téglatest lefestéséhez, ha 1 dm2-re kell 10 dkg ?|2|928|9280|92,8|9000|9100|",
    u"Hány m2 üveg kell a felül nyitott akvárium elkészítéséhez, amelynek alapélei 0,5 m, 0,6 m, és a magassága 0,3 m ?|1|0,96|9,6|96|0,906|960|",
    u"Hány m2 a téglatest felszíne, ha egy csúcsba futó élei rendre 30 cm, 30 dm, 2 dm ?|3|312|31,2|3,12|3120|31200|",
    u"Hány cm2 a felszíne a téglatestnek, ha az egy csúcsba futó élei rendre 6 cm, 4 cm, 2 cm ?|2|880|88|80|90|8,8|",
    u"Hány cm-esek lehetnek a téglatest élei, ha a test felszíne 214 cm2 ?|2|4, 6, 7|5, 6, 7|4, 5, 7|5, 5, 7|6, 6, 7|",
    u"Hány dm2 annak a téglatestnek a felszíne, amelynek egy csúcsba futó élei rendre 3 m, 2,8 m, 41 cm ?|1|2155,6|215,56|21,556|2155,6|21556|",
};

// Surface of the prism: menu Felszín → Hasáb.
const QuestionBank prismSurface{
    u"Hány éle van a háromszög alapú hasábnak?|4|6|7|8|9|10|",
    u"Hány csúcsa van az ötszög alapú egyenes hasábnak?|1|10|11|12|13|14|",
    u"Hány lapja van a hétszög alapú egyenes hasábnak?|3|7|8|9|10|11|",
    u"Hány cm2 a felszíne annak a hasábnak, amelynek alapterülete 36 cm2, a test magassága 13 cm és az alaplap kerülete 20 cm?|2|33,2|332|3,32|3320|33200|",
    u"Hány cm a négyzet alapú egyenes hasáb magassága, ha a felszíne 432 cm2, és az alapéle 6 cm?|5|7,5|9|1,5|150|15|",
    u"Egy rombusz alapú egyenes hasáb felszíne 336 cm2. A rombusz két átlója 6 cm és 8 cm. A hasáb magassága 14,4 cm. Hány cm a hasáb alapéle?|4|0,5|6|10|5|50|",
    u"Egy négyzet alapú egyenes hasáb magassága kétszerese az alapélnek. A felszíne 250 cm2. Hány cm az oldaléle?|3|1|100|10|5|50|",
    u"Az egyenes hasáb magassága 2,5 cm, alapja olyan rombusz, amelynek oldalai 3 cm-esek, és a párhuzamos oldalak közötti távolság 2,5 cm. Hány cm2 a test felszíne?|1|45|450|4500|45000|4,5|",
    u"Az egyenes hasáb magassága 4 cm, alaplapja olyan derékszögű háromszög, amelynek oldalai 3 cm, 4 cm, 5 cm. Hány cm2 a test felszíne?|2|600|60|6|6000|0,6|",
    u"Hány m a paralelogramma alapú egyenes hasáb alaplapjának magassága, ha az alapélek 5 cm és 3 cm, a test magassága 10 cm, és a felszíne 2 dm2 ?|4|4|40|400|0,04|0,4|",
    u"Négyzet alapú egyenes hasáb két különböző nagyságú éleinek együttes hossza 23,1 cm, e két élének aránya 4:3. Hány cm2 a test felszíne? A test magassága nagyobb az alapélnél.|5|7187,4|71,874|71874|7,1874|718,74|",
    u"Egy négyzet alapú egyenes hasáb minden éle 12 cm. Hány dm2 a hasáb felszíne?|3|8640|0,864|8,64|86,4|864|",
    u"Egy ötszög alapú egyenes hasáb alapterülete 24,95 dm2, kerülete 13,25 dm. A hasáb felszíne 81,7 dm2. Hány cm a hasáb magassága?|1|24|2,4|0,24|240|2400|",
    u"Egy egyenes hasáb alapja olyan egyenlő szárú háromszög, amelynek szára 5/8 része az alapnak. A hasáb magassága 12 cm, a három oldallap területének az összege 648 cm2. Hány cm a hasáb alapéle?|2|12|24|26|6|4|",
    u"Egy téglalap alapú egyenes hasáb magassága 3 dm. Az alaplap kerülete 140 cm. Az alapélek aránya 2:5. Hány dm2 a hasáb felszíne?|4|6,2|62000|6200|62|620|",
};

// Surface of the cylinder: menu Felszín → Henger.
const QuestionBank cylinderSurface{
    u"Egy egyenes körhenger alapkörének sugara és magassága egyenlő. Mekkora az alapkör sugara, ha a felszíne 597 cm2 ?|1|6,89 cm|68,9 cm|6,89 dm|6,89 m|68,9 mm|",
    u"Egy egyenes körhenger alaplapjának területe 34 cm2, magassága 28 cm. Hány cm2 a felszíne?|2|64,651|646,51|64651|6,4651|646510|",
    u"Henger alakú, felül nyitott edény elkészítéséhez 480 cm2 lemezt használtak fel. Hány cm a henger magassága, ha alapkörének sugara 0,6 dm ?|3|11,2|1,12|0,112|112|0,0112|",
    u"Egy 12 cm oldalú négyzetet megforgatunk az egyik oldala körül. Hány cm2 a keletkezett henger felszíne?|2|180,864|1808,64|18,0864|18086,4|180864|",
    u"Egy téglalap két oldala 4 cm és 6 cm. A rövidebb oldala körül megforgatjuk a téglalapot. Hány dm2 a keletkezett henger felszíne?|4|3768|0,3768|376,8|3,768|37,68|",
    u"Egy téglalap oldalai 5 cm és 8 cm. A téglalapot megforgatjuk a rövidebb, majd a  hosszabb oldala körül. Hány cm2 az így keletkezett két henger felszínének különbsége?|5|2,4492|24,492|24492|2449,2|244,92|",
    u"Egy egyenes körhenger palástja kiterítve egy 2,6 dm oldalú négyzet. Hány cm2 a henger felszíne?|3|7,8336|78,336|783,36|7833,6|78336|",
    u"Hány dm2 a felszíne annak az egyenes körhengernek, amelynek alkotója 1 cm és alapkörének sugara 1 dm?|2|69,08|6,908|690,8|6908|69080|",
    u"Hány cm2 a felszíne annak az egyenes körhengernek, amelynek alkotója 12 mm, alapkörének sugara 2,1 cm?|5|4,352|0,4352|435,2|4352|43,52|",
    u"Egy egyenes körhenger síkba kiterített palástja olyan téglalap, amelynek oldalai 31,4 cm és 15,7 cm. A test magassága 10,7 cm-rel nagyobb az alapkör sugaránál. Mekkora a henger felszíne?|1|649,98 cm2|649,98 dm2|64,998 cm2|6,4998 dm|64998 mm|",
    u"Egy henger alakú hirdető oszlop 2 m magas, átmérője 90 cm. Hány m2 lemez kellett az oszlop elkészítéséhez?|2|56,52|5,652|565,2|5652|56520|",
    u"Egy henger alapkörének átmérője fele a magasságának. A felszíne 502,4 cm2. Hány cm a henger alapkörének sugara?|4|80|0,4|40|4|8|",
    u"Egy egyenes körhenger alapkörének átmérője és magassága egyenlő. Hány dm2 a felszíne, ha az alaplap sugara 16 cm?|3|4823,04|482,304|48,2304|48230,4|482304|",
    u"Egy ház esőcsatornája fél henger alakú. Hány cm2 bádog kellett a 3,6 m hosszú csatorna elkészítéséhez, ha átmérője 15 cm ?|2|847,8|8478|84,78|8,478|84780|",
    u"Hány cm annak az egyenes körhengernek az alkotója, amely alapkörének sugara 30 mm és felszíne 94,2 cm2?|1|2|0,2|20|1|10|",
};

// Surface of the pyramid: menu Felszín → Gúla.
const QuestionBank pyramidSurface{
    u"Hány éle van a háromszög alapú gúlának?|4|3|4|5|6|8|",
    u"Hány lapja van a gúlának, ha alaplapja egy nyolcszög?|1|9|10|11|12|13|",
    u"Hány éle van a gúlának, ha oldallapjainak száma 7 ?|2|12|14|16|18|20|",
    u"Számítsd ki a négyzet alapú szabályos gúla felszínét, ha alapéle 11 cm és az oldallap magassága 8 cm!|5|29700 cm2|2,97 cm2|2970 cm2|29,7 cm2|297 cm2|",
    u"Számítsd ki a négyzet alapú szabályos gúla felszínét, ha az alaplap kerülete 14,4 cm, és az oldallap magassága 2,8 cm!|1|33,12 cm2|33,12dm2|331,2 cm2|3312 cm2|3,312 dm2|",
    u"Hány cm a négyzet alapú gúla oldallapjának magassága, ha alapéle 6 cm és felszíne 132 cm2?|3|80|0,8|8|4|0,4|",
    u"Hány cm a négyzet alapú gúla oldallapjának magassága, ha alapéle 0,18 m és felszíne 720 cm2?|5|0,11|1100|110|1,1|11|",
    u"Egy szabályos hatszög alapú gúla alapélei 12 cm hosszúak. Az oldallapok magassága 18 cm. Mekkora a gúla felszíne? /Pitagorasz-tétel/|2|1022,4 dm2|1022,04 cm2|10220,4 cm2|10,2204 dm|102204 cm2|",
    u"Egy négyzet alapú szabályos gúla alapéle 6 cm, oldalélei 5 cm. Hány dm2 a gúla felszíne? /Pitagorasz-tétel/|3|84|840|0,84|8,4|8400|",
    u"Egy téglalap alapú gúla alapélei 10cm és 18 cm, a gúla magassága 12 cm. A gúla oldalélei egyenlő hosszúak. Hány cm2 a felszíne a gúlának?|4|5640|5,64|0,564|564|56,4|",
    u"Hány m2 vásznat használtak fel annak a sátornak az elkészítéséhez, amelynek oldallapjai egyenlő szárú háromszögek, melyeknek alapja 1,2 m, szára 2 m? Az alaplap egy szabályos hatszög. Az alaplaphoz nem kellett anyag.|1|6,84|68,4|684|0,684|6840|",
    u"Hány cm a szabályos négyzet alapú gúla magassága, ha alapéle 8 dm, és felszíne 144 dm2 ?|3|0,3|3|30|300|3000|",
    u"Hány cm a szabályos négyzet alapú gúla magassága, ha alapéle 7 dm, és felszíne 1,764 m2 ?|5|0,084|840|0,84|8,4|84|",
    u"Egy szabályos hatszög alapú, egyenlő oldalélű gúla felszíne 255 dm2. Az alaplap és egy oldallap területének aránya 3:2 . Hány cm2 az alaplap területe?|2|51000|5100|510|51|5,1|",
    u"Egy 36 cm2 területű négyzet alapú egyenlő oldalélű gúla egy oldallapjának területe az alaplap területének 75 %-a. Mekkora a gúla felszíne?|5|14,4 dm2|144 dm2|1440 cm2|14,4 cm2|144 cm2|",
};

// Surface of the cone: menu Felszín → Kúp.
const QuestionBank coneSurface{
    u"Számítsd ki az egyenes körkúp felszínét, ha alapkörének sugara 5 cm, alkotója 13 cm!|1|282,6 cm2|28,26 cm2|2826 cm2|28,26 dm2|282,6 dm2|",
    u"Hány dm2 az egyenes körkúp felszíne, ha alapkörének sugara 0,16 m, alkotója 6,3 m?|2|3,2455|324,55|32455|3245,5|32,455|",
    u"Hány m2 az egyenes körkúp felszíne, ha alapkörének sugara 15 cm, alkotója 3,9 dm?|3|25434|25,434|0,25434|2543,4|2,5434|",
    u"Egy egyenes körkúp palástja kiterítve egy 12 cm sugarú félkörlap. Mekkora a kúp felszíne?|4|339,12 dm2|33,912 cm2|3391,2 cm2|339,12 cm2|33,912 dm2|",
    u"Egy félkör ívének hossza 20 cm. Hány dm2 annak a kúpnak a felszíne, amelynek ez a félkör a kiterített palástja?|5|9525|952,5|95,25|9,525|0,9525|",
    u"Egy derékszögű háromszög két befogója 6cm és 8 cm. A háromszöget megforgatjuk a 6 cm-es befogója mentén. Hány cm2 az így kapott kúp felszíne?|3|4521,6|45,216|452,16|4,5216|45216|",
    u"Egy egyenlő szárú háromszög alapja 20 cm, szárai 14 cm. A tükörtengelye mentén megforgatjuk a háromszöget. Hány mm2 keletkezett kúp felszíne?|2|7536|75360|753600|753,6|75,36|",
    u"Egy egyenes körkúp alapkörének átmérője 12 cm, alkotója 6,2 cm. Hány cm2 a kúp tengelymetszetének területe?|4|937,22|93,722|93722|9,3722|9372,2|",
    u"Egy egyenes körkúp alkotója 2,5 dm, alapkörének átmérője 4 dm. Hány cm2 a kúp felszíne?|1|2826|28,26|282,6|2,826|28260|",
    u"Egy egyenes körkúp magassága háromszor akkora, mint a sugara, a tengelymetszetének területe 1200 cm2. Hány cm2 a felszíne?|5|5227470|522747|522,747|52274,7|5227,47|",
    u"Egy 4 cm alkotójú egyenes körkúp kiterített palástja negyedkör. Hány cm2 a kúp felszíne?|2|157|15,7|1,57|1570|15700|",
    u"Egy derékszögű háromszög két befogójának aránya 3:4, átfogója 15 cm. Megforgatjuk a hosszabbik befogója mentén a háromszöget. Hány cm2 a keletkezett kúp felszíne? |1|678,24|67,824|6782,4|67824|678240|",
    u"Hány dm annak az egyenes körkúpnak az alkotója, amelynek a felszíne 26376 cm2, és az alapkörének sugara 6 dm? |1|8|0,08|0,8|80|800|",
    u"Egy forgáskúp kiterített palástja egy kör 2/3 része. Hány cm2 a kúp felszíne, ha alkotója 1,2 dm ?|4|50240|5024|5,024|502,4|50,24|",
    u"Egy forgáskúp kiterített palástja egy kör 1/3 része, és az ívének hossza 6 dm. Hány cm2 a kúp felszíne?|5|0,1145|1,145|11,45|114,5|1145|",
};

} // namespace testek::banks
