#pragma once

#include "platform/storage/XmlCodec.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

/// The saved members of a record type T, declared once for both writing and reading. A record declares them in
/// a static `describe` function:
///
///     struct GameLevel {
///         LevelStatuses LevelStatus = LevelStatuses::Locked;
///         int LevelNumber = 0;
///         float bestTime = 0;
///         static void describe(zarn::RecordSchema<GameLevel>& s) {
///             s.typeName("GameLevel");
///             s.member("LevelStatus", &GameLevel::LevelStatus);
///             s.member("LevelNumber", &GameLevel::LevelNumber);
///             s.member("bestTime", &GameLevel::bestTime);
///         }
///     };
///
/// A member's type may be bool, int, long long, float, double, std::string, an enumeration with declared names
/// (`enumNames`, as for content), another record, or a std::vector of any of these, vectors included. Members are
/// written as child elements in the order declared, or as attributes of the record's element (plain values and
/// enumerations only). An array member is an element holding one element per item, named after the item type
/// (`typeName` of a record, "int", "ArrayOfMission" for an array of Mission...) unless `items(...)` names them,
/// one name per array level; the items of an array of enumerations always need a name:
///
///     s.member("missions", &Catalogue::missions).items("ArrayOfMission", "Mission");
///     s.member("ControlsKeyCodes", &Settings::keys).items("KeyCode");
///
/// Reading sets each member whose element (or attribute) is present, in any order; elements of other names are
/// skipped. The schema of a type is built once, on first use, and lives until the program ends.
template <class T>
class RecordSchema {
public:
    /// Lets a member's declaration go on with the names of its array items.
    class MemberOptions {
    public:
        /// The element names of the items of each array level, outermost first; levels not named keep their
        /// default names. Meaningless for a member that is not an array.
        MemberOptions& items(std::initializer_list<std::string_view> names) {
            auto& member = schema_.members_[index_];
            member.itemNames.assign(names.begin(), names.end());
            return *this;
        }
        template <class... Names>
        MemberOptions& items(Names&&... names) {
            return items({std::string_view(names)...});
        }

    private:
        friend class RecordSchema;
        MemberOptions(RecordSchema& schema, std::size_t index) : schema_(schema), index_(index) {}
        RecordSchema& schema_;
        std::size_t index_;
    };

    /// The record's type name: its element name as an array item when none is given, and in "ArrayOf" names.
    void typeName(std::string_view name) { typeName_ = name; }
    const std::string& typeName() const { return typeName_; }

    /// Saves `field` as the child element `name`.
    template <class M>
    MemberOptions member(std::string_view name, M T::*field) {
        static_assert(xmlrecord::XmlScalarType<M> || xmlrecord::XmlRecordType<M> || xmlrecord::XmlVectorType<M>,
                      "a saved member must be a plain value, a named enumeration, a record or a std::vector");
        Member entry;
        entry.name = name;
        entry.isScalar = xmlrecord::XmlScalarType<M>;
        entry.write = [field](pugi::xml_node parent, const Member& self, const T& record,
                              xmlrecord::XmlContext& context) {
            pugi::xml_node element = parent.append_child(self.name.c_str());
            const auto names = xmlrecord::itemNames<M>(self.itemNames);
            return xmlrecord::writeValue<M>(element, record.*field, names, context);
        };
        entry.read = [field](pugi::xml_node element, const Member& self, T& record, xmlrecord::XmlContext& context) {
            const auto names = xmlrecord::itemNames<M>(self.itemNames);
            return xmlrecord::readValue<M>(element, record.*field, names, context);
        };
        members_.push_back(std::move(entry));
        return MemberOptions(*this, members_.size() - 1);
    }

    /// Saves `field` as the attribute `name` of the record's element.
    template <class M>
    void attribute(std::string_view name, M T::*field) {
        static_assert(xmlrecord::XmlScalarType<M>, "an attribute holds a plain value or a named enumeration");
        Member entry;
        entry.name = name;
        entry.isAttribute = true;
        entry.isScalar = true;
        entry.write = [field](pugi::xml_node element, const Member& self, const T& record,
                              xmlrecord::XmlContext& context) {
            std::string text;
            if (!xmlrecord::scalarToText(record.*field, text, element, context)) return false;
            element.append_attribute(self.name.c_str()).set_value(text.c_str());
            return true;
        };
        entry.readAttribute = [field](pugi::xml_node element, pugi::xml_attribute attribute, T& record,
                                      xmlrecord::XmlContext& context) {
            xmlrecord::XmlContext value;  // collects the value's own complaint, to be told with the attribute's name
            if (xmlrecord::scalarFromText(std::string_view(attribute.value()), record.*field, pugi::xml_node(), value))
                return true;
            return context.fail(element, std::string("attribute '") + attribute.name() + "': " + value.error());
        };
        members_.push_back(std::move(entry));
    }

    /// Writes `record`'s members into `element`: attributes first, then child elements in declaration order.
    bool write(pugi::xml_node element, const T& record, xmlrecord::XmlContext& context) const {
        for (const Member& member : members_)
            if (member.isAttribute && !member.write(element, member, record, context)) return false;
        for (const Member& member : members_)
            if (!member.isAttribute && !member.write(element, member, record, context)) return false;
        return true;
    }

    /// Reads the members present in `element` into `record`.
    bool read(pugi::xml_node element, T& record, xmlrecord::XmlContext& context) const {
        // The attributes of an element the text ends inside, before any of its content, may be cut short too.
        const bool attributesWhole = !context.isCutShort(element) || element.first_child();
        for (const Member& member : members_) {
            if (!member.isAttribute || !attributesWhole) continue;
            if (const pugi::xml_attribute attribute = element.attribute(member.name.c_str()))
                if (!member.readAttribute(element, attribute, record, context)) return false;
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const auto found = elements_.find(std::string_view(child.name()));
            if (found == elements_.end()) continue;
            const Member& member = members_[found->second];
            if (!member.read(child, member, record, context)) return false;
        }
        return true;
    }

    /// Whether `name` is a saved member (element or attribute).
    bool has(std::string_view name) const { return find(name) != nullptr; }

    /// The member `name` of `record` as the saved form writes it: a plain value's text, or the XML of a record's
    /// or an array's child elements (without white space between them). False, with the reason in `context`,
    /// when there is no such member or its value cannot be saved.
    bool memberText(const T& record, std::string_view name, std::string& text, xmlrecord::XmlContext& context) const {
        const Member* member = find(name);
        if (!member) return context.fail(pugi::xml_node(), "no member '" + std::string(name) + "'");
        pugi::xml_document scratch;
        pugi::xml_node parent = scratch.append_child("record");
        if (!member->write(parent, *member, record, context)) return false;
        if (member->isAttribute) {
            text = parent.attribute(member->name.c_str()).value();
        } else if (member->isScalar) {
            text = xmlrecord::elementText(parent.first_child());
        } else {
            std::ostringstream out;
            for (const pugi::xml_node child : parent.first_child().children()) child.print(out, "", pugi::format_raw);
            text = out.str();
        }
        return true;
    }

    /// Sets the plain member `name` of `record` from its saved text form, as reading a saved record would. False,
    /// leaving `record` alone and the reason in `context`, when there is no such member, it is a record or an
    /// array, or the text is no value of its type.
    bool setMemberText(T& record, std::string_view name, std::string_view text, xmlrecord::XmlContext& context) const {
        const Member* member = find(name);
        if (!member) return context.fail(pugi::xml_node(), "no member '" + std::string(name) + "'");
        if (!member->isScalar)
            return context.fail(pugi::xml_node(), "the member '" + member->name + "' is not a plain value");
        pugi::xml_document scratch;
        pugi::xml_node element = scratch.append_child(member->isAttribute ? "record" : member->name.c_str());
        T copy = record;
        bool read = false;
        if (member->isAttribute) {
            pugi::xml_attribute attribute = element.append_attribute(member->name.c_str());
            attribute.set_value(std::string(text).c_str());
            read = member->readAttribute(element, attribute, copy, context);
        } else {
            if (!text.empty()) element.text().set(std::string(text).c_str());
            read = member->read(element, *member, copy, context);
        }
        if (!read) return false;
        record = std::move(copy);
        return true;
    }

private:
    friend const RecordSchema<T>& xmlrecord::schemaFor<T>();

    struct Member {
        std::string name;
        bool isAttribute = false;
        bool isScalar = false;  ///< a plain value or an enumeration
        std::vector<std::string> itemNames;
        std::function<bool(pugi::xml_node, const Member&, const T&, xmlrecord::XmlContext&)> write;
        std::function<bool(pugi::xml_node, const Member&, T&, xmlrecord::XmlContext&)> read;
        std::function<bool(pugi::xml_node, pugi::xml_attribute, T&, xmlrecord::XmlContext&)> readAttribute;
    };

    RecordSchema() = default;

    void index() {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (!members_[i].isAttribute) elements_.emplace(members_[i].name, i);
    }

    const Member* find(std::string_view name) const {
        for (const Member& member : members_)
            if (member.name == name) return &member;
        return nullptr;
    }

    std::string typeName_;
    std::vector<Member> members_;
    std::map<std::string, std::size_t, std::less<>> elements_;
};

namespace xmlrecord {

template <class T>
const RecordSchema<T>& schemaFor() {
    static const RecordSchema<T> schema = [] {
        RecordSchema<T> built;
        T::describe(built);
        built.index();
        return built;
    }();
    return schema;
}

}  // namespace xmlrecord
}  // namespace zarn
