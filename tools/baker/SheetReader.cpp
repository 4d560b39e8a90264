/*
 * Reads an SVG sheet into a SheetLayout and throws BakeError at the first broken rule it meets. A
 * walk in document order appends sprites and rigs to the layout and hands the enclosing sprite and
 * rig down as indices. Parents are noted by id during the walk and turned into indices afterwards,
 * since a piece may name one that comes later. The check for clashing object names comes last
 * because it compares pieces under their resolved parents.
 */
#include "SheetReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "BakeError.h"
#include "Numbers.h"
#include "ResourceName.h"

namespace zarn::baker {

namespace {

/// The element's name without a namespace prefix, so that "svg:g" reads as "g".
std::string_view localName(const pugi::xml_node& node) {
    // The view points into the document's own storage, so it is valid only while the document
    // lives.
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// Containers whose content is never drawn where it stands, only referenced.
bool isNeverDrawn(std::string_view name) {
    return name == "defs" || name == "symbol" || name == "clipPath" || name == "mask" || name == "pattern" ||
           name == "marker";
}

// Reads one sheet, once: the passes fill shared members, and read() moves the layout out at the
// end.
class Reader {
public:
    explicit Reader(std::filesystem::path file) : file(std::move(file)) {}

    SheetLayout read() {
        load();
        const pugi::xml_node root = document.document_element();
        if (localName(root) != "svg") fail(root, "the root element is not <svg>");
        layout.file = file;
        const auto viewBox = numbers(root, "viewBox", 4);
        if (!viewBox) fail(root, "the sheet has no viewBox");
        layout.viewBox = {(*viewBox)[0], (*viewBox)[1], (*viewBox)[2], (*viewBox)[3]};
        if (layout.viewBox.w <= 0 || layout.viewBox.h <= 0) fail(root, "the viewBox has no area");
        // Must be set before the walk, because addSprite falls back on it for groups without a
        // data-scale.
        sheetScale = scale(root).value_or(1.0);
        walk(root, Context{});
        resolveParents();
        checkPieceNames();
        // A member is not moved by a plain return, so the move is spelled out to avoid copying the
        // layout.
        return std::move(layout);
    }

private:
    // What an element inherits from those around it. Indices are used, not pointers, because the
    // layout's vectors may move their contents as they grow; -1 means none.
    struct Context {
        bool neverDrawn = false;
        int sprite = -1;
        int rig = -1;
    };

    void load() {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw BakeError(file, 0, fmt::format("cannot read the sheet: {}", std::strerror(errno)));
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Where each line starts, so that an error finds its line without counting from the top each time.
        lineStarts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A line starts just behind its newline, so the list is in rising order, as the binary
            // search in lineAt needs.
            if (text[i] == '\n') lineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
        }
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) throw BakeError(file, lineAt(result.offset), fmt::format("not XML: {}", result.description()));
    }

    // Counts the line starts at or before the offset, which is the line number from 1. With starts
    // 0, 10 and 25, offset 12 gives 2. An offset of -1, pugixml's answer when it knows none, gives
    // 0.
    int lineAt(std::ptrdiff_t offset) const {
        const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
        return static_cast<int>(line - lineStarts.begin());
    }
    int lineOf(const pugi::xml_node& node) const { return lineAt(node.offset_debug()); }

    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const {
        throw BakeError(file, lineOf(node), message);
    }

    // An empty result means that the attribute is absent; one that is present but malformed
    // throws. Callers can therefore treat an empty result as "use the default" without hiding a
    // typing error.
    std::optional<std::vector<double>> numbers(const pugi::xml_node& node, const char* attribute, std::size_t count) {
        const pugi::xml_attribute value = node.attribute(attribute);
        if (!value) return std::nullopt;
        auto parsed = parseNumbers(value.value(), count);
        if (!parsed) {
            fail(node, fmt::format("{}=\"{}\" must hold {} number{}", attribute, value.value(), count,
                                   count == 1 ? "" : "s"));
        }
        return parsed;
    }

    std::optional<double> scale(const pugi::xml_node& node) {
        const auto value = numbers(node, "data-scale", 1);
        if (!value) return std::nullopt;
        if ((*value)[0] <= 0) fail(node, "data-scale must be more than 0");
        return (*value)[0];
    }

    void walk(const pugi::xml_node& parent, Context context) {
        for (const pugi::xml_node& node : parent.children()) {
            // Comments and text between the elements are nodes too, and are passed over.
            if (node.type() != pugi::node_element) continue;
            const std::string_view name = localName(node);
            // This comes before the test for undrawn containers, so <text> inside <defs> is
            // refused as well.
            if (name == "text") fail(node, "<text> is not allowed in a sheet: words are drawn by the game");
            // Covers elements of every kind, not just groups, so a path and a sprite cannot share
            // an id either.
            checkUniqueId(node);
            // Each child starts from a fresh copy, so what one element sets reaches its
            // descendants but not its siblings.
            Context inner = context;
            if (isNeverDrawn(name)) {
                // Nothing sets this back, so a group with an id anywhere below such a container
                // does not become a sprite.
                inner.neverDrawn = true;
            } else if (name == "g" && !context.neverDrawn) {
                // Tested before the id, so that a rig group which also has an id reaches addRig
                // and is refused there. A group with neither passes its surroundings on unchanged.
                if (node.attribute("data-rig")) {
                    inner.rig = addRig(node, context);
                } else if (node.attribute("id")) {
                    inner.sprite = addSprite(node, context);
                }
            }
            walk(node, inner);
        }
    }

    void checkUniqueId(const pugi::xml_node& node) {
        const pugi::xml_attribute id = node.attribute("id");
        if (!id) return;
        // emplace leaves an existing entry alone, so on a duplicate `first` still holds the line
        // of the first use.
        const auto [first, added] = idLines.emplace(id.value(), lineOf(node));
        if (!added) fail(node, fmt::format("the id \"{}\" is already used on line {}", id.value(), first->second));
    }

    // Checks the group completely before adding it, and returns its index, which walk hands to the
    // elements inside so that addSprite can list them as pieces.
    int addRig(const pugi::xml_node& node, const Context& context) {
        RigDecl rig;
        rig.name = node.attribute("data-rig").value();
        rig.line = lineOf(node);
        if (context.sprite >= 0) {
            const SpriteDecl& outer = layout.sprites[context.sprite];
            fail(node,
                 fmt::format("the rig \"{}\" lies inside the sprite \"{}\" (line {})", rig.name, outer.id, outer.line));
        }
        if (context.rig >= 0) {
            const RigDecl& outer = layout.rigs[context.rig];
            fail(node,
                 fmt::format("the rig \"{}\" lies inside the rig \"{}\" (line {})", rig.name, outer.name, outer.line));
        }
        // The name becomes part of a path below Rigs, so it has to pass before anything is built
        // from it.
        if (!isResourceName(rig.name)) {
            fail(node,
                 fmt::format("data-rig=\"{}\" is not a usable name (letters, digits, spaces, '_', '-', '.' and '/')",
                             rig.name));
        }
        if (node.attribute("id")) {
            fail(node, fmt::format("the rig group \"{}\" has an id; only its pieces are sprites", rig.name));
        }
        // Each rig is written to a file of its own name, so a second rig of that name would
        // overwrite the first.
        for (const RigDecl& other : layout.rigs) {
            if (other.name == rig.name) {
                fail(node, fmt::format("the rig \"{}\" is already made on line {}", rig.name, other.line));
            }
        }
        const auto pivot = numbers(node, "data-pivot", 2);
        if (!pivot) fail(node, fmt::format("the rig \"{}\" has no data-pivot: its origin", rig.name));
        rig.pivot = {(*pivot)[0], (*pivot)[1]};
        layout.rigs.push_back(std::move(rig));
        return static_cast<int>(layout.rigs.size()) - 1;
    }

    // Reads the group's attributes and appends the sprite, returning its index. That index is also
    // how a rig's pieces and the parent links refer to it, so sprites must not be reordered later.
    int addSprite(const pugi::xml_node& node, const Context& context) {
        SpriteDecl sprite;
        sprite.id = node.attribute("id").value();
        sprite.line = lineOf(node);
        // walk puts the sprite's index into the context for everything inside it, however deep, so
        // nesting shows even through plain groups in between.
        if (context.sprite >= 0) {
            const SpriteDecl& outer = layout.sprites[context.sprite];
            fail(node, fmt::format("the sprite \"{}\" is nested in the sprite \"{}\" (line {}); sprites do not nest",
                                   sprite.id, outer.id, outer.line));
        }
        sprite.scale = scale(node).value_or(sheetScale);
        if (const auto pivot = numbers(node, "data-pivot", 2)) sprite.pivot = Point{(*pivot)[0], (*pivot)[1]};
        if (const auto slice = numbers(node, "data-slice", 4)) {
            if (std::any_of(slice->begin(), slice->end(), [](double v) { return v < 0; })) {
                fail(node, "data-slice borders may not be negative");
            }
            // The order is left, top, right, bottom, as in Borders.
            sprite.slice = Borders{(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
        }
        if (const auto box = numbers(node, "data-box", 4)) {
            sprite.box = Rect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
            if (sprite.box->w <= 0 || sprite.box->h <= 0) fail(node, "data-box has no area");
        }
        sprite.rig = context.rig;
        const pugi::xml_attribute parent = node.attribute("data-parent");
        const pugi::xml_attribute hidden = node.attribute("data-hidden");
        // Both attributes describe a rig object. Refusing them elsewhere also ensures that
        // whatever enters parentNames has a rig, which resolveParents relies on when it indexes by
        // piece.rig.
        if ((parent || hidden) && context.rig < 0) {
            fail(node, fmt::format("the sprite \"{}\" has data-{} but lies in no data-rig group", sprite.id,
                                   parent ? "parent" : "hidden"));
        }
        if (hidden) {
            const std::string_view value = hidden.value();
            if (value != "true" && value != "false") fail(node, "data-hidden must be \"true\" or \"false\"");
            sprite.hidden = value == "true";
        }
        layout.sprites.push_back(std::move(sprite));
        const int index = static_cast<int>(layout.sprites.size()) - 1;
        // The id is kept as text, since the parent may not have been read yet.
        if (parent) parentNames.emplace(index, parent.value());
        // Appending during the walk keeps the pieces in document order, which RigWriter turns into
        // the drawing order.
        if (context.rig >= 0) layout.rigs[context.rig].pieces.push_back(index);
        return index;
    }

    void resolveParents() {
        for (const auto& [index, parentId] : parentNames) {
            SpriteDecl& piece = layout.sprites[index];
            const RigDecl& rig = layout.rigs[piece.rig];
            // The search covers the piece's own rig, so the id of a sprite outside it counts as
            // unknown.
            const auto found = std::find_if(rig.pieces.begin(), rig.pieces.end(),
                                            [&](int other) { return layout.sprites[other].id == parentId; });
            if (found == rig.pieces.end()) {
                throw BakeError(file, piece.line,
                                fmt::format("data-parent=\"{}\" names no piece of the rig \"{}\"", parentId, rig.name));
            }
            if (*found == index) throw BakeError(file, piece.line, fmt::format("\"{}\" is its own parent", piece.id));
            piece.parent = *found;
        }
        // Runs once all parents are set, because a circle can close through any of the links.
        for (const RigDecl& rig : layout.rigs) {
            for (const int start : rig.pieces) {
                int at = layout.sprites[start].parent;
                for (std::size_t steps = 0; at >= 0; ++steps, at = layout.sprites[at].parent) {
                    // Coming back to `start` shows a circle through the piece itself. The step
                    // limit catches a chain that runs into a circle further up: with three pieces
                    // where a hangs on b, and b and c on each other, the walk from a never meets a
                    // again and stops at step 4.
                    if (steps > rig.pieces.size() || at == start) {
                        const SpriteDecl& piece = layout.sprites[start];
                        throw BakeError(file, piece.line,
                                        fmt::format("the data-parent chain of \"{}\" runs in a circle", piece.id));
                    }
                }
            }
        }
    }

    /// Clips and content address a rig's objects by path, so two siblings may not share a name.
    void checkPieceNames() {
        for (const RigDecl& rig : layout.rigs) {
            // Made anew for each rig, so names may recur between rigs. The key pairs the parent
            // with the name: "wasp.body" and "bee.body" clash under one parent but not under two.
            std::map<std::pair<int, std::string>, int> seen;
            for (const int index : rig.pieces) {
                const SpriteDecl& piece = layout.sprites[index];
                const std::string name = pieceName(piece.id);
                // An id such as "wasp." leaves nothing behind its last dot to name the object.
                if (name.empty()) {
                    throw BakeError(file, piece.line, fmt::format("the piece id \"{}\" ends in a dot", piece.id));
                }
                const auto [first, added] = seen.emplace(std::pair{piece.parent, name}, index);
                if (!added) {
                    const SpriteDecl& other = layout.sprites[first->second];
                    throw BakeError(
                        file, piece.line,
                        fmt::format("the pieces \"{}\" and \"{}\" (line {}) would both be the object \"{}\" "
                                    "under the same parent",
                                    piece.id, other.id, other.line, name));
                }
            }
        }
    }

    std::filesystem::path file;
    std::string text;
    // Offsets into `text`, rising from 0; the place in the list plus 1 is the line number.
    std::vector<std::ptrdiff_t> lineStarts;
    pugi::xml_document document;
    SheetLayout layout;
    double sheetScale = 1;
    // Each id seen so far, with the line of its first use.
    std::map<std::string, int> idLines;
    // From a piece's index to the id in its data-parent; pieces without one are absent and keep
    // the parent -1.
    std::map<int, std::string> parentNames;
};

}  // namespace

// A new Reader for each call, so no ids or line starts carry over from another sheet.
SheetLayout readSheet(const std::filesystem::path& file) { return Reader(file).read(); }

}  // namespace zarn::baker
