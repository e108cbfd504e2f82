/*
 * Ties the name of each interface text to its member in TResources and its default value, all in
 * one table. Setting defaults, assigning by name and checking a name all walk that table, so a new
 * row takes part in all three without further code. Line breaks are a separate last step: texts
 * are stored with their "#" marks, and applyLineBreaks has to run after the values are in place.
 */
#include "tresources.h"

namespace TextTable {

// clang-format off
const std::array<Field, FieldCount> &fields()
{
    // Built once, on the first call, and shared by all callers. FieldCount must match the number
    // of rows: with too many rows the code does not compile, with too few the entries left over at
    // the end hold a null member pointer, which setDefaults would then write through.
    static const std::array<Field, FieldCount> table{{
        {u"sInfo", &TResources::sInfo, u"Info"},
        {u"sTitle", &TResources::sTitle, u"woorden oefenen"},
        {u"sTab1", &TResources::sTab1, u"Oefenen"},
        {u"sTab2", &TResources::sTab2, u"Lijsten bewerken"},
        {u"sTab3", &TResources::sTab3, u"Applicatie teksten"},
        {u"sSpeed", &TResources::sSpeed, u"Snelheid:"},
        {u"sSize", &TResources::sSize, u"Grootte:"},
        {u"sFont", &TResources::sFont, u"Font:"},
        {u"sDisplay", &TResources::sDisplay, u"Vertoning:"},
        {u"sWordColor", &TResources::sWordColor, u"Woordkleur:"},
        {u"sWordBackground", &TResources::sWordBackground, u"Achtergrond kleur:"},
        {u"sNumber", &TResources::sNumber, u"Aantal:"},
        {u"sStart1", &TResources::sStart1, u"Start"},
        {u"sStart2", &TResources::sStart2, u"Stop"},
        {u"sChange", &TResources::sChange, u"Wijzig"},
        {u"sExample", &TResources::sExample, u"Voorbeeld"},
        {u"sList", &TResources::sList, u"Lijst:"},
        {u"sKind", &TResources::sKind, u"Soort:"},
        {u"sWords", &TResources::sWords, u"Woorden:"},
        {u"sSave", &TResources::sSave, u"Opslaan"},
        {u"sDisplayItem1", &TResources::sDisplayItem1, u"Vast"},
        {u"sDisplayItem2", &TResources::sDisplayItem2, u"Onder naar boven"},
        {u"sDisplayItem3", &TResources::sDisplayItem3, u"Boven naar onder"},
        {u"sDisplayItem4", &TResources::sDisplayItem4, u"Rechts naar links"},
        {u"sDisplayItem5", &TResources::sDisplayItem5, u"Links naar rechts"},
        {u"sMainCaption", &TResources::sMainCaption, u"Zorbelin - versie"},
        {u"sColorFormCaption", &TResources::sColorFormCaption, u"Selecteer kleur"},
        {u"sWordFormCaption", &TResources::sWordFormCaption, u"Woorden"},
        {u"sRed", &TResources::sRed, u"Rood"},
        {u"sGreen", &TResources::sGreen, u"Groen"},
        {u"sBlue", &TResources::sBlue, u"Blauw"},
        {u"sStandardColor", &TResources::sStandardColor, u"Standaard kleuren"},
        {u"sOK", &TResources::sOK, u"OK"},
        {u"sCancel", &TResources::sCancel, u"Annuleer"},
        {u"sMessage1", &TResources::sMessage1, u"Geen niveau geselecteerd"},
        {u"sMessage2", &TResources::sMessage2,
         u"[-] = snelheid verlagen, [+] = snelheid verhogen, [<-] = vorige woord, [->] = volgende woord"},
        // The about text: twelve pieces joined by "#"; the fifth and the tenth are empty.
        {u"sMessage3", &TResources::sMessage3,
         u"Dit zorbelin programma wordt u aangeboden door "
         u"#Het Zorbelin-team (team@zorbelin.org) "
         u"# "
         u"#"
         u"#"
         u"#Dubbelklik op de groene balk om lijsten te bewerken "
         u"#toe te voegen. Dit werkt niet als je het progrogramma "
         u"#van CD draait. Kopieer dan eerst alle bestanden naar de "
         u"#vaste schijf van je computer."
         u"#"
         u"#Meer hulp nodig, of wil je aanpassingen aan het programma?"
         u"#Stuur gerust een e-mail!"},
    }};
    return table;
}
// clang-format on

void setDefaults(TResources &texts)
{
    // Overwrites each listed text, so values stored earlier by assign are lost. The member pointer
    // in the row picks the field of this particular object.
    for (const Field &field : fields()) {
        texts.*field.member = QString::fromUtf16(field.defaultText);
    }
}

// Finds the row by a linear, case-sensitive search and stores the value unchanged, "#" marks
// included. For example, "sOK" sets that text and returns true, while "sok" matches no row,
// returns false and leaves texts as it was.
bool assign(TResources &texts, const QString &name, const QString &value)
{
    for (const Field &field : fields()) {
        if (name == QStringView(field.name)) {
            texts.*field.member = value;
            return true;
        }
    }
    return false;
}

// Uses the same comparison as assign, so it returns true for exactly the names assign would
// accept, without changing a text. Keep the two comparisons alike.
bool isFieldName(const QString &name)
{
    for (const Field &field : fields()) {
        if (name == QStringView(field.name)) {
            return true;
        }
    }
    return false;
}

// Works on sMessage3 alone; a "#" in another text stays a plain character. Two marks in a row give
// two breaks, which is how the default text gets its empty line between "computer." and "Meer hulp
// nodig".
void applyLineBreaks(TResources &texts)
{
    texts.sMessage3.replace(QLatin1Char('#'), LineBreak);
}

} // namespace TextTable
