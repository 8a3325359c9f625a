/*
 * Fixed translation tables and their lookup by English key. Each row pairs an English text with
 * five translations. A lookup searches the shared texts, then the quiz-window captions, then the
 * program's own texts, and the first row whose key matches exactly wins. A key found in no table,
 * or a row with an empty translation, gives no result, and LanguageTable::text then shows the
 * English key itself. The English keys of each table are collected into arrays at compile time, so
 * other code can list them. Lookups and code conversion rely on Language running from Eng = 0 to
 * Nor = 5 in the order Eng, Esp, Por, Fra, Deu, Nor.
 */
#include "orba/prefs/LanguageTable.h"

#include <array>
#include <cstddef>

namespace {

// One table row: the English key, which is also the English text shown, plus one translation for
// each other language.
struct Entry {
    // Matched byte for byte, so ampersands, leading spaces and trailing punctuation are part of
    // the key. "&Open" and "Open" are two separate rows.
    std::string_view english;
    // Spanish, Portuguese, French, German, Norwegian (Latin-1 bytes, like
    // every text orba shows). Only English carries access-key ampersands.
    std::array<std::string_view, 5> others;
};

// Menus, labels and messages shared by the windows of orba.
constexpr Entry kTexts[] = {
    {"&File",
     {"Fichero", "Lima", "Fichier", "Datei", "Fil"}},
    {"&Open",
     {"Abrir", "Abrir", "Ouvrir", "\xD6" "ffnen", "\xC5" "pne"}},
    {"E&xit ORBA",
     {"Salir de ORBA", "Sair do ORBA", "Quitter ORBA", "ORBA beenden", "Avslutt ORBA"}},
    {"&Edit",
     {"Editar", "Editar", "\xC9" "dition", "Bearbeiten", "Rediger"}},
    {"Open &Quiz Script Editor",
     {"Abrir el Quiz Script Editor", "Abrir o Quiz Script Editor", "Ouvrir le Quiz Script Editor", "Quiz Script Editor \xF6" "ffnen", "\xC5" "pne Quiz Script Editor"}},
    {"&Convert",
     {"Convertir", "Converter", "Convertir", "Umwandeln", "Konverter"}},
    {"&Convert .txt to .qzf",
     {"Convertir .txt en .qzf", "Converter .txt em .qzf", "Convertir .txt en .qzf", ".txt in .qzf umwandeln", "Konverter .txt til .qzf"}},
    {"&Revert .qzf to .txt",
     {"Revertir .qzf a .txt", "Reverter .qzf para .txt", "R\xE9" "tablir .qzf en .txt", ".qzf in .txt zur\xFC" "ckwandeln", "Tilbakef\xF8" "r .qzf til .txt"}},
    {"&Help",
     {"Ayuda", "Ajuda", "Aide", "Hilfe", "Hjelp"}},
    {"&Contents and Index",
     {"Contenido e \xCD" "ndice", "Conte\xFA" "do e \xCD" "ndice", "Sommaire et Index", "Inhalt und Index", "Innhold og Register"}},
    {"&About the ORBA",
     {"Acerca de ORBA", "Sobre o ORBA", "\xC0" " propos d'ORBA", "\xDC" "ber ORBA", "Om ORBA"}},
    {"Quiz Me!",
     {"\xA1" "Exam\xED" "neme!", "Teste-me!", "Interrogez-moi !", "Frag mich ab!", "Sp\xF8" "r meg!"}},
    {"How Many Shall We Do?",
     {"\xBF" "Cu\xE1" "ntas Hacemos?", "Quantas Faremos?", "Combien en Faisons-nous ?", "Wie Viele Sollen Wir Machen?", "Hvor Mange Skal Vi Ta?"}},
    {"SELECT ALL CHAPTERS",
     {"SELECCIONAR TODOS LOS CAP\xCD" "TULOS", "SELECIONAR TODOS OS CAP\xCD" "TULOS", "S\xC9" "LECTIONNER TOUS LES CHAPITRES", "ALLE KAPITEL W\xC4" "HLEN", "VELG ALLE KAPITLER"}},
    {"UNSELECT ALL",
     {"DESELECCIONAR TODO", "DESMARCAR TUDO", "TOUT D\xC9" "S\xC9" "LECTIONNER", "ALLE ABW\xC4" "HLEN", "FJERN ALLE VALG"}},
    {"Choose Which Chapters You Wish to Be Quizzed On.",
     {"Elija los Cap\xED" "tulos Sobre los que Desea Ser Examinado.", "Escolha os Cap\xED" "tulos Sobre os Quais Deseja Ser Testado.", "Choisissez les Chapitres sur Lesquels Vous Souhaitez \xCA" "tre Interrog\xE9" ".", "W\xE4" "hlen Sie die Kapitel, \xFC" "ber die Sie Abgefragt Werden M\xF6" "chten.", "Velg Kapitlene du Vil bli Spurt om."}},
    {"Choose the Amount of Questions for this Quiz.",
     {"Elija la Cantidad de Preguntas para esta Prueba.", "Escolha a Quantidade de Perguntas para este Teste.", "Choisissez le Nombre de Questions pour ce Quiz.", "W\xE4" "hlen Sie die Anzahl der Fragen f\xFC" "r dieses Quiz.", "Velg Antall Sp\xF8" "rsm\xE5" "l for denne Quizen."}},
    {"questions available from the selected chapters.",
     {"preguntas disponibles en los cap\xED" "tulos seleccionados.", "perguntas dispon\xED" "veis nos cap\xED" "tulos selecionados.", "questions disponibles dans les chapitres s\xE9" "lectionn\xE9" "s.", "Fragen in den gew\xE4" "hlten Kapiteln verf\xFC" "gbar.", "sp\xF8" "rsm\xE5" "l tilgjengelig fra de valgte kapitlene."}},
    {"questions available from the selected quiz.",
     {"preguntas disponibles en la prueba seleccionada.", "perguntas dispon\xED" "veis no teste selecionado.", "questions disponibles dans le quiz s\xE9" "lectionn\xE9" ".", "Fragen im gew\xE4" "hlten Quiz verf\xFC" "gbar.", "sp\xF8" "rsm\xE5" "l tilgjengelig fra den valgte quizen."}},
    {"Let's Go!",
     {"\xA1" "Vamos!", "Vamos!", "Allons-y !", "Los geht's!", "Sett i gang!"}},
    {"QUIZ TITLE",
     {"T\xCD" "TULO DE LA PRUEBA", "T\xCD" "TULO DO TESTE", "TITRE DU QUIZ", "QUIZ-TITEL", "QUIZTITTEL"}},
    {"AUTHOR",
     {"AUTOR", "AUTOR", "AUTEUR", "AUTOR", "FORFATTER"}},
    {"COMPILED BY",
     {"COMPILADO POR", "COMPILADO POR", "COMPIL\xC9" " PAR", "ZUSAMMENGESTELLT VON", "SATT SAMMEN AV"}},
    {"Anonymous",
     {"An\xF3" "nimo", "An\xF4" "nimo", "Anonyme", "Anonym", "Anonym"}},
    {"MODIFIED",
     {"MODIFICADO", "MODIFICADO", "MODIFI\xC9", "GE\xC4" "NDERT", "ENDRET"}},
    {"MIN. ORBA",
     {"ORBA M\xCD" "N.", "ORBA M\xCD" "N.", "ORBA MIN.", "MIN. ORBA", "MIN. ORBA"}},
    {"NOTE: ",
     {"NOTA: ", "NOTA: ", "NOTE : ", "HINWEIS: ", "MERK: "}},
    {"Timer",
     {"Temporizador", "Cron\xF4" "metro", "Minuterie", "Zeitgeber", "Tidtaker"}},
    {"No Timer",
     {"Sin Temporizador", "Sem Cron\xF4" "metro", "Sans Minuterie", "Kein Zeitgeber", "Ingen Tidtaker"}},
    {"THIS QUIZ ALLOWS",
     {"ESTA PRUEBA PERMITE", "ESTE TESTE PERMITE", "CE QUIZ PERMET", "DIESES QUIZ ERLAUBT", "DENNE QUIZEN LAR"}},
    {"THE USER TO SET THE TIMER.",
     {"AL USUARIO FIJAR EL TEMPORIZADOR.", "AO USU\xC1" "RIO AJUSTAR O CRON\xD4" "METRO.", "\xC0" " L'UTILISATEUR DE R\xC9" "GLER LA MINUTERIE.", "DEM BENUTZER, DEN ZEITGEBER EINZUSTELLEN.", "BRUKEREN STILLE TIDTAKEREN."}},
    {"SET THE TIMER.",
     {"FIJE EL TEMPORIZADOR.", "AJUSTE O CRON\xD4" "METRO.", "R\xC9" "GLEZ LA MINUTERIE.", "STELLEN SIE DEN ZEITGEBER EIN.", "STILL TIDTAKEREN."}},
    {"Enter using \"Minutes:Seconds\".",
     {"Introduzca como \"Minutos:Segundos\".", "Digite como \"Minutos:Segundos\".", "Saisissez sous la forme \"Minutes:Secondes\".", "Eingabe als \"Minuten:Sekunden\".", "Skriv inn som \"Minutter:Sekunder\"."}},
    {"Submit Answer",
     {"Env\xED" "elo", "Emita-o", "Envoyez-Le", "Senden Sie Es", "Avgi Svar"}},
    {"Next Question",
     {"Siguiente Pregunta", "Pr\xF3" "xima Pergunta", "Question Suivante", "N\xE4" "chste Frage", "Neste Sp\xF8" "rsm\xE5" "l"}},
    {"View Summary",
     {"Ver Resumen", "Ver Resumo", "Voir le R\xE9" "sum\xE9", "Zusammenfassung", "Vis Sammendrag"}},
    {"Flash Card Mode",
     {"Modo de Tarjetas", "Modo de Cart\xF5" "es", "Mode Cartes-\xC9" "clair", "Karteikartenmodus", "Flashkortmodus"}},
    {"answer to yourself, hit submit answer",
     {"responda para s\xED" " mismo, pulse env\xED" "elo", "responda para si mesmo, clique em emita-o", "r\xE9" "pondez pour vous-m\xEA" "me, cliquez sur envoyez-le", "antworten Sie f\xFC" "r sich, klicken Sie auf senden Sie es", "svar for deg selv, trykk avgi svar"}},
    {", check the help [?] button",
     {", consulte el bot\xF3" "n de ayuda [?]", ", consulte o bot\xE3" "o de ajuda [?]", ", consultez le bouton d'aide [?]", ", sehen Sie unter der Hilfe-Taste [?] nach", ", sjekk hjelpeknappen [?]"}},
    {"Q",
     {"P", "P", "Q", "F", "S"}},
    {"out of",
     {"de", "de", "de", "von", "av"}},
    {"       Your Score: ",
     {"        Su Cuenta: ", "         Contagem: ", "       Vos Points: ", "       Ihre Kerbe: ", "       Dine Poeng: "}},
    {"Time has expired for this quiz.",
     {"El tiempo de esta prueba ha terminado.", "O tempo deste teste terminou.", "Le temps de ce quiz est \xE9" "coul\xE9" ".", "Die Zeit f\xFC" "r dieses Quiz ist abgelaufen.", "Tiden for denne quizen er ute."}},
    {"This quiz recommends a Monotype font for the Question Window.\r\n\r\nPress OK to go with the suggested Monotype font\r\nor Cancel to stick with the User Defined Fonts.",
     {"Esta prueba recomienda una fuente Monotype para la Ventana de Preguntas.\r\n\r\nPulse Aceptar para usar la fuente Monotype sugerida\r\no Cancelar para mantener las Fuentes Definidas por el Usuario.", "Este teste recomenda uma fonte Monotype para a Janela de Perguntas.\r\n\r\nPressione OK para usar a fonte Monotype sugerida\r\nou Cancelar para manter as Fontes Definidas pelo Usu\xE1" "rio.", "Ce quiz recommande une police Monotype pour la Fen\xEA" "tre des Questions.\r\n\r\nAppuyez sur OK pour utiliser la police Monotype sugg\xE9" "r\xE9" "e\r\nou sur Annuler pour garder les Polices D\xE9" "finies par l'Utilisateur.", "Dieses Quiz empfiehlt eine Monotype-Schrift f\xFC" "r das Fragefenster.\r\n\r\nDr\xFC" "cken Sie OK, um die vorgeschlagene Monotype-Schrift zu verwenden,\r\noder Abbrechen, um bei den Benutzerdefinierten Schriften zu bleiben.", "Denne quizen anbefaler en Monotype-skrift for Sp\xF8" "rsm\xE5" "lsvinduet.\r\n\r\nTrykk OK for \xE5" " bruke den foresl\xE5" "tte Monotype-skriften\r\neller Avbryt for \xE5" " beholde de Brukerstyrte Skriftene."}},
    {"Files",
     {"Ficheros", "Limas", "Fichier", "Datei", "Filer"}},
    {"Open",
     {"Abrir", "Abrir", "Ouvrir", "\xD6" "ffnen", "\xC5" "pne"}},
    {"You must select a .qzf file.",
     {"Debe seleccionar un fichero .qzf.", "Voc\xEA" " deve selecionar um arquivo .qzf.", "Vous devez s\xE9" "lectionner un fichier .qzf.", "Sie m\xFC" "ssen eine .qzf-Datei w\xE4" "hlen.", "Du m\xE5" " velge en .qzf-fil."}},
    {"You must select a .txt file.",
     {"Debe seleccionar un fichero .txt.", "Voc\xEA" " deve selecionar um arquivo .txt.", "Vous devez s\xE9" "lectionner un fichier .txt.", "Sie m\xFC" "ssen eine .txt-Datei w\xE4" "hlen.", "Du m\xE5" " velge en .txt-fil."}},
    {"There's no such file.",
     {"No existe ese fichero.", "Esse arquivo n\xE3" "o existe.", "Ce fichier n'existe pas.", "Diese Datei gibt es nicht.", "Filen finnes ikke."}},
    {"There's already a .qzf file with that name.",
     {"Ya existe un fichero .qzf con ese nombre.", "J\xE1" " existe um arquivo .qzf com esse nome.", "Il existe d\xE9" "j\xE0" " un fichier .qzf portant ce nom.", "Es gibt bereits eine .qzf-Datei mit diesem Namen.", "Det finnes allerede en .qzf-fil med det navnet."}},
    {"Saved ORBA Quizzes",
     {"Pruebas de ORBA Guardadas", "Testes do ORBA Salvos", "Quiz ORBA Enregistr\xE9" "s", "Gespeicherte ORBA-Quiz", "Lagrede ORBA-quizer"}},
    {"There is no such quiz to open.",
     {"No existe esa prueba para abrir.", "N\xE3" "o existe esse teste para abrir.", "Ce quiz \xE0" " ouvrir n'existe pas.", "Dieses Quiz gibt es nicht.", "Det finnes ingen slik quiz \xE5" " \xE5" "pne."}},
    {"The quiz you just took will now be reset and readministered.",
     {"La prueba que acaba de hacer se reiniciar\xE1" " y se volver\xE1" " a administrar.", "O teste que voc\xEA" " acabou de fazer ser\xE1" " reiniciado e aplicado novamente.", "Le quiz que vous venez de passer va \xEA" "tre r\xE9" "initialis\xE9" " et propos\xE9" " \xE0" " nouveau.", "Das soeben abgelegte Quiz wird nun zur\xFC" "ckgesetzt und erneut gestellt.", "Quizen du nettopp tok blir n\xE5" " nullstilt og gitt p\xE5" " nytt."}},
};

// Captions only the quiz window has; it relabels these itself when the
// language changes.
constexpr Entry kQuizCaptions[] = {
    {"&Save Test In Progress",
     {"Excepto la Prueba en Marcha", "Excepto o Teste em Andamento", "Enregistrer L'essai en Marche", "Speichern Test in Bewegung", "Lagrer Test som p\xE5" "g\xE5" "r"}},
    {"&Load Test in Progress",
     {"Carga la Prueba en Marcha", "Carga o Teste em Andamento", "Charger L'essai en Marche", "Laden dem Test in Bewegung", "Laste Test som p\xE5" "g\xE5" "r"}},
    {"Print &Test",
     {"Imprimir la Prueba", "Imprima o Teste", "Imprimez L'essai", "Drucken Sie den Test", "Printe ut Testen"}},
    {"Print Answer &Key",
     {"Imprimir las Respuestas", "Imprima as Respostas", "Imprimez les R\xE9" "ponses", "Drucken Sie die Antworten", "Printe ut Svarene"}},
    {"&Print Both",
     {"Imprimir Ambos", "Imprima Ambos", "Imprimez Tous les Deux", "Drucken Sie Beide", "Printe ut Begge"}},
    {"&Send to System Tray",
     {"Env\xED" "e a la bandeja del sistema", "Emita \xE0" " bandeja do sistema", "Envoyez au plateau de syst\xE8" "me", "Senden Sie zum Beh\xE4" "lter", "Sende til S\xF8" "ppelkassa"}},
    {"&Options",
     {"Opciones", "Op\xE7" "\xF5" "es", "Options", "Wahlen", "Velg"}},
    {"&Intro Screen",
     {"Pantalla De la Introducci\xF3" "n", "Tela Da Introdu\xE7" "\xE3" "o", "\xC9" "cran D'Introduction", "Einleitung Schirm", "Introduksjon Skjerm"}},
    {"Intro Screen &Music",
     {"M\xFA" "sica De la Introducci\xF3" "n", "M\xFA" "sica Da Introdu\xE7" "\xE3" "o", "Musique D'Introduction", "Einleitung Musik", "Introduksjon Musikk"}},
    {"Change &Skin",
     {"Cambie La Piel", "Mude A Pele", "Changez La Peau", "\xC4" "ndern Sie Haut", "Endre Utseende"}},
    {"Turn Skins &Off",
     {"Ningunas Pieles", "Desligue As Peles", "Arr\xEA" "tez Les Peaux", "Drehen Sie H\xE4" "ute Weg", "Nullstill Utseende"}},
    {"Set &Fonts",
     {"Fuentes De Encargo", "Pias batismais Feitas sob encomenda", "Polices \xE0" " la carte", "Kundenspezifische Schriftkegel", "Brukerstyrte Skriftstyper"}},
    {"Auto Show &Help Comment / Flash Card Answer",
     {"Comentarios Autom\xE1" "ticos", "Coment\xE1" "rios Autom\xE1" "ticos", "Commentaires Automatiques", "Automatische Anmerkunge", "Automatisk Kommentar"}},
    {"Auto Show &Pictures",
     {"Cuadros Autom\xE1" "ticos", "Retratos Autom\xE1" "ticos", "Images Automatiques", "Automatische Abbildungen", "Automatisk Bilder"}},
    {"&Recycle Incorrect",
     {"Recicle incorrecto", "Recycle incorreto", "R\xE9" "utilisez incorrect", "Bereiten Sie falsches auf", "Gjenvinning av feilbesvarte"}},
    {"Picture Form &Always on Top",
     {"Forma del cuadro siempre en tapa", "Formul\xE1" "rio do retrato sempre no alto", "Forme d'image toujours sur le dessus", "Abbildung Form immer auf die Oberseite", "Bilde Form alltid p\xE5" " toppen"}},
    {"So&und Responses",
     {"Respuestas sanas", "Respostas sadias", "R\xE9" "ponses saines", "Stichhaltige Antworten", "Lyd svar"}},
    {"&Languages",
     {"Idiomas", "L\xED" "nguas", "Langues", "Sprachen", "Spr\xE5" "k"}},
    {"&Download",
     {"Descargar", "Download", "Importer", "Herunterladen", "Download"}},
    {"Check for Latest &Version at ",
     {"Compruebe para saber si hay la m\xE1" "s nueva versi\xF3" "n en ", "Verifique para ver se h\xE1" " a vers\xE3" "o a mais nova em ", "V\xE9" "rifiez la plus nouvelle version \xE0" " ", "Controle voor Nieuwste Versie an ", "Nye version hos "}},
    {"Check User Submitted &Quizzes at ",
     {"Concursos en ", "Quizzes em ", "Jeux \xE0" " ", "Quiz an ", "Nye quizzes hos "}},
};

// Texts of this program's own that neither table above has.
constexpr Entry kOwnTexts[] = {
    {"Resume the quiz you were taking?",
     {"\xBF" "Desea continuar la prueba que estaba haciendo?", "Deseja continuar o teste que estava fazendo?", "Reprendre le quiz que vous \xE9" "tiez en train de passer ?", "Das begonnene Quiz fortsetzen?", "Fortsette quizen du holdt p\xE5" " med?"}},
};

// Copies the english field of each row into an array of the same length and order. Because it is
// constexpr, the three key arrays below are filled at compile time.
template <std::size_t N>
constexpr std::array<std::string_view, N> keysOf(const Entry (&entries)[N])
{
    std::array<std::string_view, N> keys{};
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = entries[i].english;
    return keys;
}

// These arrays have static storage, so the spans returned from them stay valid for the whole run
// of the program.
constexpr auto kTextKeys = keysOf(kTexts);
constexpr auto kCaptionKeys = keysOf(kQuizCaptions);
constexpr auto kOwnKeys = keysOf(kOwnTexts);

// Linear scan that compares whole keys and returns the first match, or nullptr when no row
// matches. A key repeated inside one table therefore always resolves to its earlier row.
template <std::size_t N>
const Entry* find(const Entry (&entries)[N], std::string_view english)
{
    for (const auto& e : entries)
        if (e.english == english)
            return &e;
    return nullptr;
}

} // namespace

// Exact, case-sensitive three-letter codes. Anything else, such as "esp" in lower case, falls back
// to English instead of failing.
Language languageFromCode(std::string_view code)
{
    if (code == "Esp")
        return Language::Esp;
    if (code == "Por")
        return Language::Por;
    if (code == "Fra")
        return Language::Fra;
    if (code == "Deu")
        return Language::Deu;
    if (code == "Nor")
        return Language::Nor;
    return Language::Eng;
}

// Indexed by the enum value, the inverse of languageFromCode for its six codes. For example,
// languageCode(languageFromCode("Fra")) gives "Fra".
std::string_view languageCode(Language language)
{
    constexpr std::array<std::string_view, 6> codes = {"Eng", "Esp", "Por", "Fra", "Deu", "Nor"};
    return codes[static_cast<std::size_t>(language)];
}

// Span over the compile-time array of the shared table's keys, in table order.
std::span<const std::string_view> textTableKeys()
{
    return kTextKeys;
}

// Span over the keys of the quiz-window caption table, in table order.
std::span<const std::string_view> quizCaptionKeys()
{
    return kCaptionKeys;
}

// Span over the keys of the program's own texts, in table order.
std::span<const std::string_view> ownTextKeys()
{
    return kOwnKeys;
}

std::optional<std::string_view> lookUpText(std::string_view english, Language language)
{
    // The tables are searched in a fixed order, so a key present in more than one table takes its
    // translations from the earliest of them.
    const Entry* e = find(kTexts, english);
    if (!e)
        e = find(kQuizCaptions, english);
    if (!e)
        e = find(kOwnTexts, english);
    if (!e)
        return std::nullopt;
    // For English the stored key is returned even though it equals the argument. The view then
    // points into the static table, not into the caller's string.
    if (language == Language::Eng)
        return e->english;
    // Column is the enum value minus one. For example, Fra is value 3 in the code order, which
    // selects column 2, French, after Spanish and Portuguese.
    const std::string_view other = e->others[static_cast<std::size_t>(language) - 1];
    // An empty translation is treated like a missing row, so the caller falls back to English
    // instead of showing a blank.
    if (other.empty())
        return std::nullopt;
    return other;
}

std::string LanguageTable::text(std::string_view english) const
{
    // Falls back to the key when the lookup gives nothing, for example text("Unknown") returns
    // "Unknown". The result is copied into a std::string because the view may point into the
    // caller's argument. In German, text("Q") returns "F".
    return std::string(lookUpText(english, language_).value_or(english));
}
