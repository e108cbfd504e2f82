/*
 * Ties each interface text's key to its place in TResources and its built-in Dutch text, so texts
 * can be filled, replaced and looked up by name at run time. One constant table drives this:
 * setDefaults, assign and isFieldName walk it, and only applyLineBreaks names a field directly. A
 * table of texts starts with setDefaults, may then take translations through assign, and gets
 * applyLineBreaks last, because the first two store "#" as it stands. The functions keep no state
 * besides two statics, the table and the finished defaults, neither of which changes once built.
 */
#include "tresources.h"

namespace TextTable {

// clang-format off
const std::array<Field, FieldCount> &fields()
{
    // A row pairs a key, a pointer to member and a default, and the compiler checks no agreement
    // between them: a key beside the wrong pointer still builds, and a translation then lands in
    // another field. A new text needs a member in TResources, a row here and a higher FieldCount.
    // With more rows than FieldCount the initialiser does not compile; with fewer, the last
    // elements hold null pointers, which the loops below would use. Keys must stay unique, since a
    // lookup by name stops at the first match.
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
         u"#toe te voegen. Dit werkt niet als je het programma "
         u"#van CD draait. Kopieer dan eerst alle bestanden naar de "
         u"#vaste schijf van je computer."
         u"#"
         u"#Meer hulp nodig, of wil je aanpassingen aan het programma?"
         u"#Stuur gerust een e-mail!"},
        {u"sWebsite", &TResources::sWebsite, u"website"},
        {u"sLevelHint", &TResources::sLevelHint, u"Selecteer het niveau"},
        {u"sListHint", &TResources::sListHint, u"Selecteer de lijst"},
        {u"sListTooLong", &TResources::sListTooLong,
         u"De lijst \"%1\" heeft %2 woorden. Een oefening gebruikt de eerste %3; de overige %4 blijven in het "
         u"bestand en in de lijsteditor staan."},
        {u"sListSavedTooLong", &TResources::sListSavedTooLong,
         u"De lijst \"%1\" is opgeslagen met %2 woorden. Een oefening gebruikt de eerste %3."},
        {u"sNoWordFile", &TResources::sNoWordFile, u"Er is geen woordenbestand geladen (%1)."},
        {u"sWordNotText", &TResources::sWordNotText, u"Het element \"%1\" op regel %2 bevat niet alleen tekst."},
        {u"sCannotRead", &TResources::sCannotRead, u"Het bestand %1 kan niet worden gelezen:#%2."},
        {u"sCannotWrite", &TResources::sCannotWrite, u"Het bestand %1 kan niet worden opgeslagen:#%2."},
        {u"sFolderNotCreated", &TResources::sFolderNotCreated, u"De map %1 kon niet worden gemaakt"},
        {u"sNotXml", &TResources::sNotXml, u"Het bestand %1 is geen geldig XML-document:#%2."},
        {u"sLineColumn", &TResources::sLineColumn, u"regel %1, kolom %2: %3"},
        {u"sFileRefused", &TResources::sFileRefused, u"Het bestand %1 wordt niet gelezen: %2."},
        {u"sTooLarge", &TResources::sTooLarge, u"het is %1 MB groot, meer dan de %2 MB die het programma leest"},
        {u"sDeclaresEntities", &TResources::sDeclaresEntities, u"de documenttypedeclaratie declareert entiteiten"},
        {u"sNestedTooDeep", &TResources::sNestedTooDeep, u"de elementen zijn meer dan %1 lagen diep genest"},
        {u"sBadCharacter", &TResources::sBadCharacter,
         u"Een tekst bevat een teken dat een XML-bestand niet kan bevatten"},
        {u"sNoReadBack", &TResources::sNoReadBack, u"De tekst zou niet als XML terug te lezen zijn (%1)"},
        {u"sSettingsUnreadable", &TResources::sSettingsUnreadable,
         u"Het instellingenbestand %1 kon niet worden gelezen:#%2.##Het programma start met de "
         u"standaardinstellingen voor wat niet gelezen kon worden. %3"},
        {u"sSettingsCopyKept", &TResources::sSettingsCopyKept,
         u"Een kopie van het bestand is bewaard als %1, en het instellingenbestand wordt opnieuw geschreven "
         u"als het programma sluit."},
        {u"sSettingsNoCopy", &TResources::sSettingsNoCopy,
         u"Er kon geen kopie van het bestand worden bewaard (%1); het blijft daarom zoals het is, en de "
         u"instellingen van deze keer worden niet opgeslagen."},
        {u"sSettingsNotSaved", &TResources::sSettingsNotSaved,
         u"De instellingen zijn niet opgeslagen. Het bestand %1 kon niet worden gelezen:#%2.#Het is gelaten "
         u"zoals het was."},
        {u"sContentsUnreadable", &TResources::sContentsUnreadable, u"de inhoud kon niet worden gelezen"},
        {u"sTooManyCopies", &TResources::sTooManyCopies, u"er staan al te veel eerdere kopieën naast"},
        {u"sNoRootElement", &TResources::sNoRootElement, u"het document heeft geen hoofdelement"},
        {u"sNotOnlyAValue", &TResources::sNotOnlyAValue,
         u"%1 hoort alleen een waarde te bevatten, maar bevat andere XML-inhoud"},
        {u"sOutOfMemory", &TResources::sOutOfMemory, u"Er is niet genoeg geheugen."},
        {u"sUnknownFailure", &TResources::sUnknownFailure, u"Er ging iets mis."},
        {u"sPaused", &TResources::sPaused, u"Pauze: druk op de spatiebalk om verder te gaan"},
        {u"sPace", &TResources::sPace, u"%1 s per woord · %2 woorden/min"},
        {u"sEditTabs", &TResources::sEditTabs, u"Lijsten en teksten bewerken (Ctrl+E)"},
        {u"sWordTime", &TResources::sWordTime, u"Woordtijd"},
        {u"sTeacherPace", &TResources::sTeacherPace, u"Tempo van de leerkracht"},
        {u"sTeacherKeys", &TResources::sTeacherKeys, u"[spatie], [Enter], [->] of klik = volgende woord, [<-] = vorige woord, [Esc] = stoppen"},
        {u"sFitWord", &TResources::sFitWord, u"Passend op het scherm"},
        {u"sFullScreen", &TResources::sFullScreen, u"Volledig scherm (F11)"},
        {u"sPreviousWord", &TResources::sPreviousWord, u"Vorige woord"},
        {u"sNextWord", &TResources::sNextWord, u"Volgende woord"},
        {u"sWordListsAt", &TResources::sWordListsAt, u"De woordenlijsten staan in de map:#%1"},
        {u"sOpenFolder", &TResources::sOpenFolder, u"Map openen"},
        {u"sMarkRead", &TResources::sMarkRead, u"Goed gelezen (pijl omhoog of G)"},
        {u"sMarkMissed", &TResources::sMarkMissed, u"Gemist (pijl omlaag of F)"},
        {u"sSummary", &TResources::sSummary, u"Goed gelezen: %1   Gemist: %2   Niet gemarkeerd: %3"},
        {u"sMissedWords", &TResources::sMissedWords, u"Gemist: %1"},
        {u"sPractiseMissed", &TResources::sPractiseMissed, u"Oefen de gemiste woorden"},
        {u"sSaveMissed", &TResources::sSaveMissed, u"Bewaar als lijst"},
        {u"sMissedList", &TResources::sMissedList, u"gemist"},
        {u"sNothingMissed", &TResources::sNothingMissed, u"Er zijn geen gemiste woorden om als lijst te bewaren."},
        {u"sMissedSaved", &TResources::sMissedSaved, u"De gemiste woorden staan nu in de lijst \"%1\"."},
        {u"sLearner", &TResources::sLearner, u"Leerling"},
        {u"sRandomOrder", &TResources::sRandomOrder, u"Door elkaar"},
        {u"sImport", &TResources::sImport, u"Importeren…"},
        {u"sExport", &TResources::sExport, u"Exporteren…"},
        {u"sImportTitle", &TResources::sImportTitle, u"Woordenlijst importeren"},
        {u"sExportTitle", &TResources::sExportTitle, u"Woordenlijst exporteren"},
        {u"sWordListFiles", &TResources::sWordListFiles, u"Tekst- en CSV-bestanden"},
        {u"sTextFiles", &TResources::sTextFiles, u"Tekstbestanden"},
        {u"sAllFiles", &TResources::sAllFiles, u"Alle bestanden"},
        {u"sImportRefused", &TResources::sImportRefused, u"Het bestand %1 kan niet worden geïmporteerd:#%2."},
        {u"sBinaryData", &TResources::sBinaryData, u"het bevat binaire gegevens en geen tekst"},
        {u"sLineTooLong", &TResources::sLineTooLong, u"regel %1 is langer dan %2 tekens"},
        {u"sNoWordsInFile", &TResources::sNoWordsInFile, u"er staan geen woorden in"},
        {u"sSplitQuestion", &TResources::sSplitQuestion,
         u"De geplakte tekst bevat %1 woorden op één regel. Elk woord op een eigen regel zetten?"},
        {u"sSplit", &TResources::sSplit, u"Splitsen"},
        {u"sPasteAsIs", &TResources::sPasteAsIs, u"Zo plakken"},
        {u"sBold", &TResources::sBold, u"Vet"},
        {u"sResults", &TResources::sResults, u"Resultaten"},
        {u"sNoLearnerName", &TResources::sNoLearnerName, u"(zonder naam)"},
        {u"sTrainings", &TResources::sTrainings, u"Oefeningen:"},
        {u"sWhenColumn", &TResources::sWhenColumn, u"Datum"},
        {u"sLevelColumn", &TResources::sLevelColumn, u"Niveau"},
        {u"sListColumn", &TResources::sListColumn, u"Lijst"},
        {u"sPaceColumn", &TResources::sPaceColumn, u"s per woord"},
        {u"sShownColumn", &TResources::sShownColumn, u"Getoond"},
        {u"sReadColumn", &TResources::sReadColumn, u"Goed"},
        {u"sMissedColumn", &TResources::sMissedColumn, u"Gemist"},
        {u"sMissedWordsColumn", &TResources::sMissedWordsColumn, u"Gemiste woorden"},
        {u"sMostMissed", &TResources::sMostMissed, u"Vaakst gemist:"},
        {u"sPractiseMostMissed", &TResources::sPractiseMostMissed, u"Oefen deze woorden"},
        {u"sMostMissedList", &TResources::sMostMissedList, u"meest gemist"},
        {u"sNoResults", &TResources::sNoResults,
         u"Hier komen de resultaten van de oefeningen. Markeer tijdens een oefening elk woord als goed gelezen (pijl omhoog) of gemist (pijl omlaag)."},
        {u"sTeacherPaceHint", &TResources::sTeacherPaceHint, u"In het tempo van de leerkracht blijft elk woord staan tot u verder gaat: de snelheid en de woordtijd tellen dan niet."},
        {u"sDiscard", &TResources::sDiscard, u"Niet opslaan"},
        {u"sUnsavedChanges", &TResources::sUnsavedChanges, u"De lijst \"%1\" is gewijzigd. Wil je de wijzigingen opslaan?"},
        {u"sNewList", &TResources::sNewList, u"Nieuwe lijst"},
        {u"sListNeedsName", &TResources::sListNeedsName, u"Geef de nieuwe lijst een naam: een lijst zonder naam staat niet bij de lijsten."},
        {u"sListExists", &TResources::sListExists, u"Dit niveau heeft al een lijst \"%1\". Een nieuwe lijst vervangt nooit een andere: geef hem een andere naam, of kies de lijst \"%1\" om die te wijzigen."},
        {u"sEditButton", &TResources::sEditButton, u"Bewerken"},
        {u"sExported", &TResources::sExported, u"De woorden staan nu in het bestand %1."},
        {u"sReadWords", &TResources::sReadWords, u"Goed gelezen: %1"},
        {u"sMoreKeys", &TResources::sMoreKeys, u"[spatie] = pauze, [↑]/[G] = goed gelezen, [↓]/[F] = gemist, [F11] = volledig scherm, [Esc] = volledig scherm uit of stoppen"},
        {u"sTeacherMoreKeys", &TResources::sTeacherMoreKeys, u"[↑]/[G] = goed gelezen, [↓]/[F] = gemist, [F11] = volledig scherm"},
    }};
    // The table is a function static, so the reference stays valid after the return and each call
    // gives the same table, built on the first one.
    return table;
}
// clang-format on

void setDefaults(TResources &texts)
{
    // Only members that have a row are reached. A member added to TResources without one would
    // keep its old text here, and assign and isFieldName would not know its name.
    for (const Field &field : fields()) {
        // The field is picked through the row's pointer to member: the row for sRed writes "Rood"
        // into texts.sRed. fromUtf16 gets no length, so it reads up to the literal's terminating
        // zero and makes a copy. The text goes in raw: sMessage3 has its "#" characters again
        // afterwards, even if applyLineBreaks had already run on this object, and needs that call
        // once more.
        texts.*field.member = QString::fromUtf16(field.defaultText);
    }
}

// Builds the texts once, on the first call, and hands out the same constant object from then on. A
// caller that wants to change texts has to work on a copy of its own.
const TResources &defaults()
{
    // The lambda is called on the spot, so the object can be const and still be filled in several
    // steps. Initialisation of a function static runs once, even when several threads make the
    // first call together.
    static const TResources texts = [] {
        TResources t;
        setDefaults(t);
        // Must follow setDefaults, which writes sMessage3 with its "#" characters; in the opposite
        // order the breaks would be overwritten. Other defaults keep theirs, so sCannotRead still
        // reads "Het bestand %1 kan niet worden gelezen:#%2." in this object.
        applyLineBreaks(t);
        return t;
    }();
    return texts;
}

// Looks the name up row by row and writes through the matching row's pointer, so a key read as a
// string reaches the member without a branch per field. With the name "sRed" and the value "Red",
// texts.sRed becomes "Red" and the result is true; "sred" matches no row and gives false. An empty
// name gives false too, as no row has an empty key.
bool assign(TResources &texts, const QString &name, const QString &value)
{
    for (const Field &field : fields()) {
        // The view wraps the row's UTF-16 literal without copying it, so trying up to FieldCount
        // rows allocates no string.
        if (name == QStringView(field.name)) {
            // The value is stored unchecked and unconverted. An empty value replaces the Dutch
            // text with nothing, a repeated name leaves the last value in force, and a "#" in a
            // new sMessage3 stays until applyLineBreaks runs again. Placeholders such as %1 are
            // not compared with those of the default.
            texts.*field.member = value;
            return true;
        }
    }
    return false;
}

// Makes the same comparison over the same table as assign, so it answers true for just those names
// assign would accept, without needing a TResources to write to. Keep the two comparisons alike:
// if one began to ignore case, a name could pass here and still be turned down by assign.
bool isFieldName(const QString &name)
{
    for (const Field &field : fields()) {
        if (name == QStringView(field.name)) {
            return true;
        }
    }
    return false;
}

// Works in place and swaps one character for one, so the text keeps its length: "a#b" becomes "a",
// a carriage return and "b", and two "#" in a row give an empty line. A second call finds nothing
// left to replace, which makes repeating it harmless.
void applyLineBreaks(TResources &texts)
{
    // Each "#" counts as a break, also one in a translated text, so the about text cannot show
    // that character itself. Messages such as sSettingsUnreadable also carry "#" but are left as
    // they are, so code that shows them receives the "#" unchanged.
    texts.sMessage3.replace(QLatin1Char('#'), LineBreak);
}

} // namespace TextTable
