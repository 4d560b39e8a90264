#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/XmlRecord.h"

namespace zarn {

class PreferencesStore;

/// The player's records as XML text in the preferences store, one record per key. A record type T is a record
/// of the platform's XML records (it describes its members to a RecordSchema), or a std::vector of them; its
/// document's root element is its type name ("Settings", "HeroGameState"), or "ArrayOf" + the item type name
/// for a list ("ArrayOfAchievement").
///
/// The text is the save file's format: an XML declaration naming the encoding "utf-16" (the form a record takes
/// as text in memory), the root element with the declarations of the prefixes "xsi" and "xsd", the members as
/// child elements indented by two spaces a level, and no version number.
///
/// The store is CoreServices::current().store. Use from the frame thread.
class SerializationExtensions {
public:
    /// A record that cannot be written as XML (an enumeration value without a name): nothing was stored.
    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    /// XML text that does not hold a record of the type asked for.
    class ReadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Where the text of a record that could not be read is kept, so that the defaults saved over it lose
    /// nothing: the key + this suffix (then + ".2", ".3"... when that holds another text already).
    static constexpr const char* unreadableSuffix = ".unreadable";

    /// The record as the XML text it is saved as. Throws WriteError.
    template <class T>
    static std::string XmlSerializeToString(const T& objectToSave) {
        pugi::xml_document document;
        const pugi::xml_node root = startDocument(document, rootName<T>());
        xmlrecord::XmlContext context;
        if (!xmlrecord::writeValue<T>(root, objectToSave, xmlrecord::itemNames<T>({}), context))
            throw WriteError(rootName<T>() + " cannot be saved: " + context.error());
        return xmlrecord::documentText(document);
    }

    /// Parses XML text as T: a new T with its defaults, then every member whose element is present. Throws
    /// ReadError, naming the line at fault.
    template <class T>
    static T XmlDeserializeFromString(std::string_view objectData) {
        T record{};
        std::string error;
        if (!fromXml(objectData, record, XmlNames(rootName<T>()), &error)) throw ReadError(error);
        return record;
    }

    /// Writes the record under `playerPrefsID` and saves the store at once. Throws WriteError; the key then
    /// keeps its previous text. A store that cannot write logs it and keeps the change pending.
    template <class T>
    static void SaveToPlayerPrefs(const T& objectToSave, std::string_view playerPrefsID) {
        commit(playerPrefsID, XmlSerializeToString(objectToSave));
    }

    /// The record under `playerPrefsID`, or none, with a warning: the key + " not loaded From Player Prefs" when
    /// the key holds no text, the key + " not loaded" when the text is no such record as it stands. Such a text is
    /// kept under the key + unreadableSuffix (and saved at once), the reason is logged, and what can be read of it
    /// is given all the same (a record cut short keeps the members before the cut, one with a value of another
    /// layout all the others; see salvageXml), with a warning saying what was passed over. None only when not
    /// even the record's root element is there. `salvaged`, if given, tells whether the record was read in part.
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(std::string_view playerPrefsID, bool* salvaged = nullptr) {
        if (salvaged) *salvaged = false;
        const std::string text = storedText(playerPrefsID);
        if (text.empty()) {
            warnMissing(playerPrefsID);
            return std::nullopt;
        }
        try {
            return XmlDeserializeFromString<T>(text);
        } catch (const ReadError& error) {
            keepUnreadable(playerPrefsID, text, error.what());
        }
        T record{};
        std::vector<std::string> passedOver;
        if (!salvageXml(text, record, XmlNames(rootName<T>()), passedOver)) return std::nullopt;
        warnSalvaged(playerPrefsID, passedOver);
        if (salvaged) *salvaged = true;
        return record;
    }

private:
    template <class T>
    static std::string rootName() {
        return xmlrecord::xmlTypeName<T>();
    }
    static pugi::xml_node startDocument(pugi::xml_document& document, const std::string& root);
    static PreferencesStore& store();
    static std::string storedText(std::string_view key);
    static void commit(std::string_view key, std::string text);
    static void warnMissing(std::string_view key);
    static void keepUnreadable(std::string_view key, const std::string& text, std::string_view reason);
    static void warnSalvaged(std::string_view key, const std::vector<std::string>& passedOver);
};

}  // namespace zarn
