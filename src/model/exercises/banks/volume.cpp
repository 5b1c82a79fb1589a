// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/banks/banks.h"

namespace testek::banks {

// Volume of the cube: menu Térfogat → Kocka.
const QuestionBank cubeVolume{
    u"Egy kockának hány éle, lapja, csúcsa van?|1|12, 6, 8|12, 8, 6|6, 8, 12|8, 12, 6|6, 12, 8|",
    u"Az 1 dm3 térfogatú kockába hány 1 cm3-es kiskocka fér?|3|10000|1|1000|10|100|",
    u"Hány cm3 a kocka térfogata, ha éle 8 cm?|5|5120|0,512|5,12|51,2|512|",
    u"Hány dm3 a kocka térfogata, ha éle 10 cm?|2|10|1|1000|100|10000|",
    u"Hány cm3 a kocka térfogata, ha egy éle 2,1 dm?|4|962,1|92610|9,261|9261|92,61|",
    u"Hány cm3 a kocka térfogata, ha egy oldallapjának területe 36 cm2 ?|3|2,16|21,6|216|2160|21600|",
    u"Hány dm3 a kocka térfogata, ha felszíne 54 cm2 ?|5|27000|27|2,7|0,27|0,027|",
    u"Hány cm3 a térfogata annak a kockának, amelynek élhosszúsága 13 dm?|1|2197000|221970|219,7|2197|2,197|",
    u"Belefér-e egy 11 cm élhosszúságú kockába 1 és fél dm3 víz?|2|igen, marad még fél dm3-nek hely|nem, kifolyik belőle 0,169 dm3 víz|nem, kifolyik belőle 16,9 cm3 víz|igen, marad még 16,9 cm3-nek hely|színültig tölti a víz a kockát|",
    u"Az 1 m élhosszúságú kocka alakú akváriumban hány dm magasan áll a víz, ha beleöntünk 3600 dl vizet?|5|360|0,036|0,36|36|3,6|",
    u"Hány cm3 annak a kockának a térfogata, amelynek a felszíne 216 cm2 ?|4|21,6|216000|21600|216|2,16|",
    u"A 8 dm élhosszúságú kockába beleöntünk 64 liter vizet. Hány dm magasan áll a kockában a víz, ha már volt benne 160 liter?|5|0,035|350|0,35|35|3,5|",
    u"Egy kocka élei hosszának összege 1920 cm. Hány cm3 a térfogata a kockának?|2|40960|4096000|4096|409600|409,6|",
    u"Hány cm3 a kocka térfogata, ha felszíne 0,726 dm3 ?|1|1331|133,1|13,31|1,331|13310|",
    u"Hány m3 a kocka térfogata, ha élhosszúsága 2,5 dm?|4|15625|156,25|15,625|0,015625|0,15625|",
};

// Volume of the cuboid: menu Térfogat → Téglatest.
const QuestionBank cuboidVolume{
    u"Egy téglatestnek hány lapja, éle, csúcsa van?|3|12, 6, 8|12, 8, 6|6, 12, 8|8, 12, 6|8, 6, 12|",
    u"Hogyan számítjuk ki a téglatest térfogatát?|5|V=2*(a+b+c)|V=a+b+c|V=a*b+c|V=a*(b+c)|V=a*b*c|",
    u"Hány db 1 cm3-es kiskocka fér bele a 3 dm3-es térfogatú téglatestbe?|1|3000|300|30|3|30000|",
    u"Hány cm3 a téglatest térfogata, ha egy csúcsba futó élei rendre 25 cm, 8 cm, 2 cm?|2|4|400|4000|40000|40|",
    u"Hány dm3 a téglatest térfogata, ha egy csúcsba futó élei rendre 5 dm, 5 dm, 2 dm?|4|5000|5|500|50|0,5|",
    u"Hány mm3 a téglatest térfogata, ha egy csúcsba futó élei rendre 15 mm, 2 és fél cm, 3 cm ?|2|112,5|11250|112500|1125|11,25|",
    u"Hány dm a téglatest harmadik éle, ha a=25 cm, b=8 cm, V=3600 cm3 ?|3|1800|0,18|1,8|18|180|",
    u"Hány dm a téglatest harmadik éle, ha a=50 cm, b=8 dm, V=1 m3 ?|5|0,25|2500|250|2,5|25|",
    u"Hány liter víz fér abba a téglatestbe, amelynek egy csúcsba futó élei 20 dm, 7 dm, 12 dm ?|1|1680|16800|168|16,8|1,68|",
    u"Egy téglatest egy csúcsból kiinduló három éle hosszának összege 240 cm, az élek hosszának aránya 3:4:5. Hány dm3 a téglatest térfogata?|4|48000|4,8|48|480|4800|",
    u"Egy téglatest alapjának kerülete 98 cm, az alapélek aránya 3:4, a téglatest térfogata 7,056 dm3. Hány mm a harmadik él?|3|0,3|3|30|300|3000|",
    u"A téglatest egy csúcsba futó éleire igaz, hogy az első kétszerese a másodiknak, és a harmadik 3 cm-rel hosszabb, mint az első. A három különböző hosszúságának összege 19 cm. Hány cm3 a térfogata?|1|162|1620|16200|16,2|1,62|",
    u"Hány db 1 cm3es kiskocka fér bele abba a téglatestbe, amelynek egy csúcsba futó élei rendre 23 cm, 1 dm, 0,12 m ?|2|276|2760|27600|276000|2760000|",
    u"Belefér-e 13 liter víz abba a téglatestbe, amelynek élei rendre 3 dm, 3,5 dm, 20 cm ?|4|nem, mert kifolyik belőle 8 liter|igen, és marad még 8 dl-nek hely|nem, mert kifolyik belőle 8 dl|igen, és marad még 8 l-nek hely|színűltig tölti|",
    u"Egy téglatest két különböző élének hossza 8 cm, 11 cm, a térfogata 440 cm3. Hány m a harmadik él?|5|500|50|5|0,5|0,05|",
};

// Volume of the prism: menu Térfogat → Hasáb.
const QuestionBank prismVolume{
    u"Hány éle van annak a hasábnak, amelynek az alaplapja egy nyolcszög?|2|20|24|22|18|26|",
    u"Hány csúcsa van annak a hasábnak, amelynek összesen 15 éle van?|4|16|14|8|10|12|",
    u"Hány lapja van annak a hasábnak, amelynek összesen 12  csúcsa van?|5|5|6|7|9|8|",
    u"Egy négyzet alapú egyenes hasáb magassága 2/3 része az alapélnek, térfogata 144 cm3. Hány cm az alapéle?|3|3|60|6|30|12|",
    u"Hány cm3 annak az egyenes hasábnak a térfogata, amelynek alapja húrtrapéz, és e trapéznak a párhuzamos oldalai 20 cm és 1,2 dm, hegyesszöge pedig 45 fokos? A test magassága 1,8 dm.|1|1152|115,2|1,152|1150|11,52|",
    u"Egy rombusz alapú egyenes hasáb alapéle 3 cm, a párhuzamos oldalak közötti távolság 2,5 cm. A test magassága 0,4 dm. Hány dm3 hasáb térfogata?|2|0,3|0,03|3|30|300|",
    u"Egy négyzet alapú egyenes hasáb minden éle 12 cm. Hány dm3 a hasáb térfogata?|4|172800|17280|1728|1,728|17,28|",
    u"Egy négyzet alapú egyenes hasáb magassága kétszer akkora, mint az alapéle. A felszíne 250 cm2. Hány cm3 a térfogata?|3|125|25|250|1250|500|",
    u"Az egyenes hasáb alaplapja egy derékszögű háromszög, amelynek a két befogója 5 cm és 7 cm. A test magassága 1,7 dm. Hány dm3 a hasáb térfogata?|1|0,2975|2,975|29,75|297,5|2975|",
    u"Egy négyzet alapú egyenes hasáb magassága kétszerese az alapélnek, felszíne 490 cm2. Hány cm3 a hasáb térfogata?|5|6860|0,686|6,86|68,6|686|",
    u"Hány cm3 az egyenes hasáb térfogata, ha alaplapja egy olyan egyenlő szárú trapéz, amelynek két alapja 3 cm és 1,8 cm, a távolságuk 1,9 cm, a test magassága 3 cm?|2|136,8|13,68|1368|13680|136800|",
    u"Egy rombusz alapú egyenes hasáb alaplapjának átlója 6 cm és 8 cm. A hasáb magassága 14,4 cm. Hány dm3 a test térfogata?|3|345,6|0,03456|0,3456|3,456|34,56|",
    u"Egy ötszög alapú egyenes hasáb térfogata 299,4 cm3, alaplapjának a területe 24,95 cm2. Hány mm magas a hasáb?|1|120|12|1,2|1200|12000|",
    u"Hány dm2 az egyenes hasáb alaplapjának a területe, ha a hasáb térfogata 2 m3, és a magassága 8 dm ?|4|0,25|2,5|25|250|2500|",
    u"Hány cm3 annak az egyenes hasábnak a térfogata, amelynek az alaplapja olyan paralelogramma, amelynek egyik oldala 4 cm, a hozzá tartozó magasság 2,5 cm, és a test magassága 3,5 cm? |2|3,5|35|350|3500|35000|",
};

// Volume of the cylinder: menu Térfogat → Henger.
const QuestionBank cylinderVolume{
    u"Hány cm3 az egyenes körhenger térfogata, ha alapkörének sugara 5 cm, magassága 10 cm?|1|785|78,5|7,85|7850|78500|",
    u"Hány cm3 az egyenes körhenger térfogata, ha alapkörének sugara 21,51 cm, magassága 2,51 dm ?|2|3646,57|36465,7|364657|3646570|36,4657|",
    u"Hány mm3 az egyenes körhenger térfogata, ha az alapkör sugara 6 cm, és a henger felszíne 904, 32 cm2 ?|3|2034,72|203472|2034720|20,3472|20347200|",
    u"Egy egyenes körhenger alapkörének átmérője és magassága egyenlő. Mekkora a térfogata, ha az alapkör sugara 16 cm ?|4|25722,88 mm3|25722,88 dm3|25,72288 cm3|25722,88 cm3|25722,88 cm2|",
    u"Egy henger alakú hordó alapkörének kerülete 120 cm, magassága 80 cm. Hány liter folyadék fér el a hordóban?|5|91640|0,9164|9164|9,164|91,64|",
    u"Egy egyenes körhenger alaplapjának területe 34 cm2, magassága 28 cm. Hány cm3 a térfogata?|1|952|9520|95200|95,2|9,52|",
    u"Egy 12 cm oldalú négyzetet megforgatunk egy oldala körül. Hány dm3 a keletkezett henger térfogata?|3|54259|542,59|5,4259|54,259|5425,9|",
    u"Egy téglalap két oldala 5 cm és 8 cm. Megforgatjuk először az egyik oldala körül, majd a másik oldala körül. Hány dm3 a keletkezett hengerek térfogatának összege?|5|16328|163280|163,28|16,328|1,6328|",
    u"Egy henger alakú edény alapkörének belső átmérője 10 cm. Hány dm magasan áll benne a beletöltött 3 liter víz?|2|38,21|3,821|382,1|3821|3,821|",
    u"Egy egyenes körhenger palástja kiterítve egy 26 cm oldalú négyzet. Hány cm3 a henger térfogata?|4|139,927|139927|13,9927|1399,27|13992,7|",
    u"Egy egyenes körhenger alapkörének átmérője és magassága egyenlő. Hány mm3 a térfogata, ha felszíne 597 cm2 ?|2|11147,27|1114727|111,4727|1114,727|111472,7|",
    u"Egy 8 dm3 térfogatú kockából kifaragjuk a lehető legnagyobb térfogatú hengert. Mekkora a henger térfogata? |1|6,28 dm3|3,14 dm3|6,28 dm2|628 dm3|3,14 dm2|",
    u"Henger alakú, felül nyitott edény készítéséhez 480 cm2 lemezt használtak fel. Hány cm3 az edény térfogata, ha alapkörének sugara 6 cm?|3|109987|1098,7|1099,87|109,987|10,9987|",
    u"Egy egyenes körhenger alapkörének kerülete 1,8 dm, a palást területe 90 cm2. Hány cm3 a henger térfogata?|2|12,841|128,41|1,2841|128410|1284100|",
    u"Egy egyenes körhenger alaplapjának területe 524 cm2, palást jának területe 28 dm2. Hány cm3 a henger térfogata?|5|1807,085|18,07085|1807085|180708,5|18070,85|",
};

// Volume of the pyramid: menu Térfogat → Gúla.
const QuestionBank pyramidVolume{
    u"Hány éle van az ötszög alapú gúlának?|2|8|10|12|14|16|",
    u"Hány lapja van annak a gúlának, amelynek 10 éle van?|4|5|7|9|6|8|",
    u"Hány éle van annak a gúlának, amelynek oldallapjainak száma 4 ?|1|8|9|10|11|12|",
    u"Hány cm3 annak a négyzet alapú szabályos gúlának a térfogata, amelynek alapéle 100 cm és oldaléle 130 cm ?|5|nem lehet kiszámolni|36362520|36,36252|3636,252|363625,2|",
    u"Hány dm3 annak a négyzet alapú szabályos gúlának a térfogata, amelynek alapéle 12 cm és oldallap magassága 8 cm ? |3|2539|253,9|0,2539|0,02539|25,39|",
    u"Hány dm annak a szabályos négyzet alapú gúlának a magassága, amelynek alapéle 1,8 m és a felszíne 864 dm2 ?|2|1,2|12|120|1200|0,12|",
    u"Egy téglalap alapú gúla oldalélei egyenlő hosszúak. Hány cm3 a térfogata, ha két alapéle 8 cm és 6 cm és a test magassága 1,2 dm ?|1|192|1920|19,2|1,92|19200|",
    u"Egy szabályos hatszög alapú gúla alapélei 12 cm hosszúak az oldallapok magassága 1,8 dm: Hány cm3 a gúla térfogata?|5|22,4424|224,424|224424|22442,4|2244,24|",
    u"Hány cm3 a szabályos gúla térfogata, ha felszíne 273 cm2, alaplapja pedig 7 cm oldalú négyzet?|4|254990|25,499|25499|254,99|2549,9|",
    u"Hány dm3 a szabályos hatszög alapú gúla térfogata, ha alapélei 8 cm hosszúak, magassága 18 cm?|3|996,48|99,648|0,99648|9,9648|9964,8|",
    u"Egy négyzet alapú szabályos gúla minden éle 1,6 dm. Hány cm3 a térfogata a gúlának?|2|96,469|964,69|9646,9|96469|964690|",
    u"Egy szabályos háromszög alapú gúla alapélei 10 cm hosszúak, oldalélei 13 cm. Hány cm3 a gúla térfogata?|5|168140|16814|1,6814|16,814|168,14|",
    u"Hány cm3 annak a szabályos négyzet alapú gúlának a térfogata, amelynek alapéle 0,18 m, felszíne 720 cm2?|1|682,56|68,256|0,68256|682560|68256000|",
    u"Hány cm3 annak a szabályos négyzet alapú gúlának a  térfogata, amelynek alapéle 22 cm, felszíne 11,88 dm2?|2|18,7308|1873,08|1,87308|1873080|18730,8|",
    u"Hány cm annak a négyzet alapú gúlának magassága, amelynek alapéle 1,12 dm és térfogata 627,2 cm3?|3|0,15|1,5|15|150|1500|",
};

// Volume of the cone: menu Térfogat → Kúp.
const QuestionBank coneVolume{
    u"Hány cm3 annak az egyenes körkúpnak a térfogata, amelynek alapkörének sugara 5 cm, magassága 6 cm ?|2|15,7|157|1,57|1570|15700|",
    u"Hány dm3 annak az egyenes körkúpnak a térfogata, amelynek alapkörének sugara 0,14 dm, magassága 22,1 cm ?|3|4530|453|0,0453|4,53|453|",
    u"Hány cm3 annak az egyenes körkúpnak a térfogata, amelynek a felszíne 263,76 cm2 és alapkörének sugara 6 cm?|5|199320|19,9932|19932|1993,2|199,32|",
    u"Egy egyenes körkúp palástja kiterítve egy 12 cm sugarú félkörlap. Hány cm3 a térfogata?|1|12,6|1,26|126|1260|12600|",
    u"Egy félkör ívének hossza 20 cm. Hány cm3 annak a kúpnak a térfogata, amelynek ez a félkör a kiterített palástja?|1|58,21|5821|58210|582100|0,05821|",
    u"Egy derékszögű háromszög két befogója 6 cm és 8 cm. A háromszöget megforgatjuk a 6 cm-es befogója mentén. Hány cm3 az így kapott forgáskúp térfogata?|4|4,0192|401920|40192|401,92|40,192|",
    u"Egy egyenlő szárú háromszög alapja 20 cm, szárai 1,4 dm. A háromszög tükörtengelye mentén megforgatjuk a háromszöget. Hány mm3 az így keletkezett kúp térfogata?|3|10,2468|1024,68|1024680|1,02468|10246800|",
    u"Egy egyenes körkúp alapkörének átmérője 12 cm, alkotója 6,2 cm. Hány cm3 a kúp térfogata?|2|5,878|58,78|5878|58780|587800|",
    u"EGy egyenes körkúp alkotója 2,5 dm, alapkörének átmérője 4 dm. Hány cm3 a kúp térfogata?|5|0,628|6,28|62,8|628|6280|",
    u"Egy egyenes körkúp magassága háromszor akkora, mint a sugara, tengelymetszetének területe 1200 cm2. Hány cm3 a térfogata?|3|251,2|2512|25120|251200|2512000|",
    u"Egy 4 cm alkotójú egyenes körkúp kiterített palástja negyedkör. Hány cm3 a kúp térfogata?|4|4050,6|40,506|405,06|4,0506|40506|",
    u"Egy derékszögű háromszög két befogójának aránya 3:4, átfogója 15 cm. Megforgatjuk a háromszöget a hosszabbik befogója mentén. Hány cm3 az így keletkezett kúp térfogata?|1|1017,36|10,1736|101736|1017360|10173600|",
    u"Egy egyenes körkúp alkotója kétszer akkora, mint az alapkör átmérője. Hány cm3 a térfogata, ha a felszíne 75,36 cm2?|1|42,167|42167|421,67|4,2167|4216,7|",
    u"Egy forgáskúp kiterített palástja 3/4 kör. Hány cm3 a kúp térfogata, ha az alkotója 1,2 dm?|4|0,66976|66976|66,976|669,76|6697,6|",
    u"Egy forgáskúp kiterített palástja egy kör 1/3 része, az ívének hossza 6 dm. Hány cm3 a kúp térfogata?|2|2,541|2541|25,41|2,541|254,1|",
};

} // namespace testek::banks
