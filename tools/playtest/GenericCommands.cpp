/*
 * Script commands work in two stages. A reader takes its words from the Arguments and rejects bad
 * ones with a ScriptError, then returns a closure that acts on the Playtest and throws a
 * ScriptFailure when the game's state does not fit. Queries are built the same way and yield a
 * Value, which `print` writes out, `expect` tests once and `until` tests repeatedly. Object paths
 * are looked up inside the closures, so a script may name an object that does not exist yet when
 * the line is read.
 */
#include "GenericCommands.h"

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "CommandTable.h"
#include "Comparison.h"
#include "ObjectPath.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "app/GameHost.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn::playtest {

namespace {

// Shared by `wait` and `until`, so that both refuse a negative time while the line is being read.
double seconds(Arguments& args) {
    const double s = args.number("SECONDS");
    if (s < 0) throw ScriptError("SECONDS must not be negative");
    return s;
}

/// Says why a query does not pass, for a failure's message.
std::string mismatch(const ReadQuery& query, const Value& actual, const Comparison& test) {
    return fmt::format("{} is {}, expected {}", query.text, actual.str(), test.text());
}

/// A described field of a component, as its content would write it: a number when it reads as one.
Value fieldValue(const Object& object, const std::string& type, const std::string& name) {
    for (auto& c : object.components()) {
        // The first live component of that type decides; a second one of the same type on the
        // object is not reached.
        if (c->destroyed() || !c->type() || c->type()->name != type) continue;
        const FieldInfo* field = c->type()->schema->field(name);
        // A field that cannot be printed is reported just like one that does not exist.
        if (!field || !field->print) throw ScriptFailure(type + " has no field " + name);
        const std::string text = field->print(c.get());
        if (text == "true" || text == "false") return Value::boolean(text == "true");
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The number counts only if it takes up the whole text: "12.5" becomes a number, while "3
        // of 5" stops after the 3 and stays text. Empty text is ruled out first, since there the
        // end pointer also equals the end of the text.
        if (!text.empty() && end == text.c_str() + text.size()) return Value::number(number);
        return Value::text(text);
    }
    throw ScriptFailure(object.path() + " has no " + type);
}

void printTree(std::ostream& out, const Object& object, int depth) {
    // Returning here leaves out the whole subtree, so an active child of an inactive parent is not
    // listed.
    if (!object.activeInHierarchy() || object.destroyed()) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += object.name();
    std::string kinds;
    for (auto& c : object.components()) {
        if (c->destroyed()) continue;
        kinds += kinds.empty() ? "" : ", ";
        kinds += c->type() ? c->type()->name : "?";
    }
    if (!kinds.empty()) line += " [" + kinds + "]";
    out << line << '\n';
    for (auto& child : object.children()) printTree(out, *child, depth + 1);
}

/// The object a query or command names; a ScriptFailure when there is none.
Object& existing(Playtest& p, const ObjectPath& path) {
    // Looked up anew on each call, so a closure that runs several times, as under `until`, follows
    // objects that come and go.
    Object* o = path.find(p.host().world());
    if (!o) throw ScriptFailure("no object " + path.text());
    return *o;
}

Step start(Arguments& args) {
    std::string scene = args.done() ? std::string() : args.word("SCENE");
    return [scene](Playtest& p) { p.start(scene); };
}

Step wait(Arguments& args) {
    // The frame count is worked out while reading, so the closure carries nothing but a number.
    const long long frames = Playtest::framesIn(seconds(args));
    return [frames](Playtest& p) { p.frames(frames); };
}

/// A pointer position in pixels from the bottom left.
std::pair<float, float> point(Arguments& args) {
    const auto x = static_cast<float>(args.number("X"));
    const auto y = static_cast<float>(args.number("Y"));
    return {x, y};
}

Step press(Arguments& args) {
    auto [x, y] = point(args);
    return [x, y](Playtest& p) {
        p.host();
        p.pointer().press(x, y);
        // Runs a frame with the pointer down before the next command can move or release it.
        p.frames(1);
    };
}

Step drag(Arguments& args) {
    auto [x, y] = point(args);
    return [x, y](Playtest& p) {
        p.host();
        p.pointer().drag(x, y);
        p.frames(1);
    };
}

Step release(Arguments&) {
    return [](Playtest& p) {
        p.host();
        p.pointer().release();
        p.frames(1);
    };
}

Step key(Arguments& args) {
    const std::string name = args.word("NAME");
    const auto code = keyCodeByName(name);
    // KeyCode::None is refused too, because it stands for no key that could be pressed.
    if (!code || *code == KeyCode::None) throw ScriptError("no key named '" + name + "'");
    const auto held = args.optionalNumber("SECONDS");
    if (held && *held < 0) throw ScriptError("SECONDS must not be negative");
    // Without SECONDS the hold is worked out from 0.0 seconds.
    const long long frames = Playtest::framesIn(held.value_or(0.0), true);
    return [code = *code, frames](Playtest& p) {
        p.host();
        p.pointer().keyDown(code);
        p.frames(frames);
        p.pointer().keyUp(code);
        // One more frame after the key goes up, so the game runs with it released before the next
        // command.
        p.frames(1);
    };
}

Step tree(Arguments&) {
    return [](Playtest& p) {
        World& world = p.host().world();
        // The kept scene holds roots of its own, so going through the active scene alone would
        // miss them.
        for (Scene* scene : {&world.activeScene(), &world.keptScene()})
            for (auto& root : scene->roots()) printTree(p.out(), *root, 0);
        // printTree ends its lines without flushing; one flush here delivers the whole tree to
        // whoever reads the output.
        p.out().flush();
    };
}

Step stats(Arguments&) {
    return [](Playtest& p) {
        World& world = p.host().world();
        long long objects = 0;
        // A std::function, because the lambda has to call itself by name. Unlike `tree` it does
        // not skip inactive objects, so the count can exceed the number of lines `tree` prints.
        std::function<void(const Object&)> count = [&](const Object& o) {
            ++objects;
            for (auto& child : o.children()) count(*child);
        };
        for (Scene* scene : {&world.activeScene(), &world.keptScene()})
            for (auto& root : scene->roots()) count(*root);
        const glm::ivec2 screen = p.host().renderer().screenSize();
        // Making the report also clears the samples, so a second `stats` covers just the frames
        // run in between. The cast comes before the product, which is thus computed as a double:
        // 1280 by 720 gives 921600.
        p.out() << p.stats().report(objects, p.host().renderer().drawCalls(), static_cast<double>(screen.x) * screen.y)
                << std::endl;
    };
}

Step shot(Arguments& args) {
    const std::string file = args.word("FILE.png");
    // Checked while reading, so a wrong name is reported before the shot's closure runs.
    if (!file.ends_with(".png")) throw ScriptError("a shot is a .png file, not '" + file + "'");
    return [file](Playtest& p) { p.shot(file); };
}

// Taps where the object's collider appears on screen, so a script needs no coordinates. The object
// must be active, have a collider and lie on screen, and a main camera must exist; each missing
// condition fails with its own message before the pointer is touched.
Step tap(Arguments& args) {
    ObjectPath path(args.word("PATH"));
    return [path](Playtest& p) {
        Object& o = existing(p, path);
        if (!o.activeInHierarchy()) throw ScriptFailure(path.text() + " is inactive");
        const Collider* collider = o.get<Collider>();
        if (!collider) throw ScriptFailure(path.text() + " has no collider to tap");
        const Camera* camera = Camera::main();
        if (!camera) throw ScriptFailure("there is no main camera to tap through");
        // The collider's centre has only x and y; the depth for the projection comes from the
        // object's transform.
        const glm::vec2 at = camera->worldToScreen(glm::vec3(collider->bounds().centre(), o.transform().position().z));
        const glm::ivec2 screen = Camera::screenSize();
        // The far edges are exclusive: on a screen 1280 wide, x may run from 0 to just below 1280.
        if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(screen.x) || at.y >= static_cast<float>(screen.y))
            throw ScriptFailure(
                fmt::format("{} is off screen, at {} {}", path.text(), formatNumber(at.x), formatNumber(at.y)));
        p.pointer().press(at.x, at.y);
        // Press and release get a frame each; without this one the pointer would be up again
        // before the game ran with it down.
        p.frames(1);
        p.pointer().release();
        p.frames(1);
    };
}

CommandReader print(const CommandTable& table) {
    // The table is captured by reference, so it must outlive this reader; the same holds for
    // `expect` and `until`.
    return [&table](Arguments& args) -> Step {
        ReadQuery query = table.readQuery(args);
        return [query](Playtest& p) { p.out() << query.ask(p).str() << std::endl; };
    };
}

CommandReader expect(const CommandTable& table) {
    return [&table](Arguments& args) -> Step {
        ReadQuery query = table.readQuery(args);
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated and OP must be taken before VALUE.
        const std::string op = args.word("OP");
        Comparison test(op, args.token("VALUE"));
        return [query, test](Playtest& p) {
            // Asked once, with no frames run in between; waiting for a value to come is what
            // `until` is for.
            const Value actual = query.ask(p);
            if (!test.holds(actual)) throw ScriptFailure(mismatch(query, actual, test));
        };
    };
}

/// `until SECONDS QUERY OP VALUE [or QUERY OP VALUE]...`: runs until any of the tests holds.
CommandReader until(const CommandTable& table) {
    return [&table](Arguments& args) -> Step {
        const double limit = seconds(args);
        std::vector<std::pair<ReadQuery, Comparison>> tests;
        // Reads at least one test, then another after each `or`, which is skipped as the condition
        // is checked. Two tests joined by one `or` thus give two entries, and any other word ends
        // the list.
        do {
            ReadQuery query = table.readQuery(args);
            const std::string op = args.word("OP");
            tests.emplace_back(std::move(query), Comparison(op, args.token("VALUE")));
        } while (args.peek() && args.peek()->text == "or" && (args.skip(1), true));
        return [limit, tests](Playtest& p) {
            std::string last;
            const bool held = p.until(limit, [&] {
                // Begun afresh at each check, so a timeout reports how the tests stood at the last
                // check rather than a growing history.
                last.clear();
                for (const auto& [query, test] : tests) {
                    // The catch sits inside the loop, so a query that fails on a missing object
                    // counts as not holding and the tests after it still get their turn.
                    // Exceptions of other types pass through and end the wait.
                    try {
                        const Value actual = query.ask(p);
                        if (test.holds(actual)) return true;
                        last += (last.empty() ? "" : "; ") + mismatch(query, actual, test);
                    } catch (const ScriptFailure& e) {
                        last += (last.empty() ? "" : "; ") + std::string(e.what());  // e.g. not there yet
                    }
                }
                return false;
            });
            if (!held) throw ScriptFailure(fmt::format("after {} s, {}", formatNumber(limit), last));
        };
    };
}

/// `x PATH [from OTHER]`: where an object stands, in the world or measured from another (the hero, say).
QueryReader position(int axis) {
    // `axis` indexes the position vector: 0 gives x and 1 gives y.
    return [axis](Arguments& args) -> Query {
        ObjectPath path(args.word("PATH"));
        std::optional<ObjectPath> from;
        if (args.peek() && args.peek()->text == "from") {
            args.skip(1);
            from.emplace(args.word("the PATH it is measured from"));
        }
        return [path, from, axis](Playtest& p) {
            const float at = existing(p, path).transform().position()[axis];
            // Both objects are looked up in the same call, so the two positions belong to the same
            // moment. An object at 7 measured from one at 5 gives 2.
            return Value::number(from ? at - existing(p, *from).transform().position()[axis] : at);
        };
    };
}

}  // namespace

void addGenericCommands(CommandTable& table) {
    table.addCommand("start", start);
    table.addCommand("wait", wait);
    table.addCommand("press", press);
    table.addCommand("drag", drag);
    table.addCommand("release", release);
    table.addCommand("key", key);
    table.addCommand("tree", tree);
    table.addCommand("stats", stats);
    table.addCommand("shot", shot);
    table.addCommand("tap", tap);
    // These three take the table because a query is among their arguments, and only the table can
    // read it.
    table.addCommand("print", print(table));
    table.addCommand("expect", expect(table));
    table.addCommand("until", until(table));
}

void addGenericQueries(CommandTable& table) {
    table.addQuery("scene", [](Arguments&) -> Query {
        return [](Playtest& p) { return Value::text(p.host().world().activeScene().name()); };
    });
    table.addQuery("timescale", [](Arguments&) -> Query {
        return [](Playtest& p) { return Value::number(p.host().world().time().scale); };
    });
    table.addQuery("time", [](Arguments&) -> Query {
        return [](Playtest& p) { return Value::number(p.host().world().time().realTime); };
    });
    table.addQuery("shown", [](Arguments& args) -> Query {
        ObjectPath path(args.word("PATH"));
        return [path](Playtest& p) {
            const Object* o = path.find(p.host().world());
            // A missing object gives false instead of a failure, so a script can also test that
            // something is gone.
            return Value::boolean(o && o->activeInHierarchy());
        };
    });
    table.addQuery("text", [](Arguments& args) -> Query {
        ObjectPath path(args.word("PATH"));
        return [path](Playtest& p) {
            const auto* text = existing(p, path).get<TextRenderer>();
            if (!text) throw ScriptFailure(path.text() + " shows no text");
            return Value::text(text->text);
        };
    });
    table.addQuery("x", position(0));
    table.addQuery("y", position(1));
    table.addQuery("field", [](Arguments& args) -> Query {
        ObjectPath path(args.word("PATH"));
        const std::string member = args.word("COMPONENT.FIELD");
        // Splits at the first dot: `A.b.c` gives the type `A` and the field `b.c`. A missing,
        // leading or trailing dot is refused, so neither part is ever empty.
        const size_t dot = member.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == member.size())
            throw ScriptError(
                "field takes PATH and COMPONENT.FIELD, such as VS_heroLifeBar/Bar VSBarScript.CurrentValue");
        return [path, type = member.substr(0, dot), name = member.substr(dot + 1)](Playtest& p) {
            return fieldValue(existing(p, path), type, name);
        };
    });
}

}  // namespace zarn::playtest
