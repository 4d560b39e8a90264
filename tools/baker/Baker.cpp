/*
 * Bakes one SVG sheet into an atlas and rig templates. bakeSheet checks the name and hands over to
 * a SheetBaker, which reads the layout on construction and then cuts, packs, draws and writes in
 * that order. The steps share `cuts`: cutAll fills it in sheet order, pack adds each sprite's
 * place in the atlas, and bake draws and describes the sprites from it. A fault in cutting or
 * packing throws before writeAtlas is reached.
 */
#include "Baker.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <ostream>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "AtlasPacker.h"
#include "AtlasWriter.h"
#include "BakeError.h"
#include "OutputFile.h"
#include "ResourceName.h"
#include "RigWriter.h"
#include "SheetReader.h"
#include "SpriteCutter.h"
#include "SvgRenderer.h"

namespace zarn::baker {

namespace {

/// More threads than this gain nothing, and each holds librsvg's scratch images, which for a filter span the sheet.
constexpr unsigned kMaxThreads = 4;

class SheetBaker {
public:
    SheetBaker(const std::filesystem::path& svg, const std::string& sheetName, const std::filesystem::path& outDir)
        : svg(svg), sheetName(sheetName), outDir(outDir), layout(readSheet(svg)) {}

    void bake(std::ostream& warnings) {
        if (layout.sprites.empty()) throw BakeError(svg, 0, "the sheet has no sprite: no <g id> outside <defs>");
        cutAll();
        // Warnings are written after the threads have joined, so they come in sheet order and the
        // stream needs no lock.
        for (const CutSprite& cut : cuts) {
            if (!cut.warning.empty()) warnings << cut.warning << '\n';
        }
        // Must come before the loop below, which uses the atlas positions that pack() stores in
        // `cuts` and copies them into `sprites`.
        const Packing packing = pack();
        Image atlas(packing.atlas.width, packing.atlas.height);
        std::vector<BakedSprite> sprites;
        for (const CutSprite& cut : cuts) {
            atlas.blitExtruded(cut.pixels, cut.sprite.atlasX, cut.sprite.atlasY, kAtlasPadding);
            sprites.push_back(cut.sprite);
        }
        writeAtlas(outDir, sheetName, atlas, sprites);
        writeRigs(outDir, layout, sheetName, sprites);
        // Comes last, so that a bake that throws earlier leaves the old list in place for the next
        // one to compare with.
        forgetOldRigs();
    }

private:
    /// Cuts the sprites on a few threads, each with a renderer of its own. The fault reported is that of the first
    /// faulty sprite in the sheet, as it would be one sprite after the other.
    void cutAll() {
        const std::size_t count = layout.sprites.size();
        // Sized before any thread starts, so each thread writes to its own elements and the vector
        // never moves under them.
        cuts.resize(count);
        std::vector<std::exception_ptr> faults(count);
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        const auto work = [&] {
            try {
                const SvgRenderer renderer(svg, layout.viewBox);
                const SpriteCutter cutter(layout, renderer);
                // The atomic counter gives each index to one thread, and a thread that draws a
                // slow sprite simply takes fewer. After a fault, `failed` keeps the threads from
                // starting further sprites.
                for (std::size_t i = next++; i < count && !failed; i = next++) {
                    try {
                        cuts[i] = cutter.cut(layout.sprites[i]);
                    } catch (...) {
                        // An exception that left a worker thread would end the program, so it is
                        // kept here and thrown again on the calling thread after the join.
                        faults[i] = std::current_exception();
                        failed = true;
                    }
                }
            } catch (...) {
                // The renderer could not load the sheet; every thread fails alike, so the first slot will do.
                faults[0] = faults[0] ? faults[0] : std::current_exception();
                failed = true;
            }
        };
        // hardware_concurrency() may return 0 when the count is unknown, which becomes 1; 16
        // becomes 4.
        const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, kMaxThreads);
        std::vector<std::thread> workers;
        // Counts from 1 because the calling thread works too: with 4 threads, 10 sprites start 3
        // workers, 2 sprites start one and a single sprite starts none.
        for (unsigned t = 1; t < std::min<std::size_t>(threads, count); ++t) workers.emplace_back(work);
        work();
        for (std::thread& worker : workers) worker.join();
        for (const std::exception_ptr& fault : faults) {
            if (fault) std::rethrow_exception(fault);
        }
    }

    Packing pack() {
        std::vector<PixelSize> sizes;
        for (const CutSprite& cut : cuts) {
            // Padding goes on both sides. If it were 2, a 10 x 6 sprite would ask for 14 x 10, and
            // placed at (30, 0) its own pixels would start at (32, 2).
            sizes.push_back({cut.sprite.width + 2 * kAtlasPadding, cut.sprite.height + 2 * kAtlasPadding});
        }
        std::optional<Packing> packing = packAtlas(sizes, kMaxAtlasSide);
        if (!packing) throw BakeError(svg, 0, tooBig(sizes));
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            cuts[i].sprite.atlasX = packing->positions[i].width + kAtlasPadding;
            cuts[i].sprite.atlasY = packing->positions[i].height + kAtlasPadding;
        }
        return *packing;
    }

    // Explains a failed packing. The areas compared and summed include the padding, while the
    // sizes listed leave it out. The total can lie below the limit, since one side that is too
    // long is enough to fail.
    std::string tooBig(const std::vector<PixelSize>& sizes) const {
        const auto area = [&](std::size_t i) { return static_cast<long long>(sizes[i].width) * sizes[i].height; };
        long long total = 0;
        std::vector<std::size_t> bySize(sizes.size());
        for (std::size_t i = 0; i < bySize.size(); ++i) {
            bySize[i] = i;
            total += area(i);
        }
        // Stable, so sprites of equal area stay in sheet order and the message is the same on each
        // run.
        std::stable_sort(bySize.begin(), bySize.end(), [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
        std::string largest;
        for (std::size_t i = 0; i < std::min<std::size_t>(bySize.size(), 5); ++i) {
            const BakedSprite& sprite = cuts[bySize[i]].sprite;
            largest += fmt::format("{}{} {} x {}", i == 0 ? "" : ", ", sprite.decl->id, sprite.width, sprite.height);
        }
        return fmt::format(
            "the sheet \"{}\" does not fit in one {} x {} atlas: its {} sprites need {} pixels with "
            "padding, of {} at most; the largest are {}. Lower data-scale or split the sheet",
            sheetName, kMaxAtlasSide, kMaxAtlasSide, cuts.size(), total,
            static_cast<long long>(kMaxAtlasSide) * kMaxAtlasSide, largest);
    }

    /// Removes the templates that an earlier bake of this sheet wrote and this one no longer does (a rig renamed or
    /// deleted), so that content cannot go on building on a rig that a clean build would not make.
    void forgetOldRigs() const {
        const std::filesystem::path list = outDir / ".baker" / (sheetName + ".rigs");
        std::set<std::string> current;
        for (const RigDecl& rig : layout.rigs) current.insert(rig.name);
        std::ifstream old(list);
        // A sheet that has no rigs and no earlier list gets no list file at all.
        if (!old && current.empty()) return;
        for (std::string name; std::getline(old, name);) {
            // The name becomes part of a path to delete, so a line that is not a usable resource
            // name is passed over.
            if (current.count(name) == 0 && isResourceName(name)) {
                // A template that cannot be removed does not stop the bake.
                std::error_code ignored;
                std::filesystem::remove(outDir / "Rigs" / (name + ".xml"), ignored);
            }
        }
        // The same path is written next, and some platforms will not replace a file that is still
        // open.
        old.close();
        std::string names;
        // The set is sorted, so the same rigs give the same text whatever their order in the
        // sheet. With no rigs left the list is written empty.
        for (const std::string& name : current) names += name + "\n";
        writeOutputFile(list, names);
    }

    // These three are references to the caller's arguments, so a SheetBaker must not outlive them;
    // bakeSheet uses it as a temporary within one statement.
    const std::filesystem::path& svg;
    const std::string& sheetName;
    const std::filesystem::path& outDir;
    SheetLayout layout;
    std::vector<CutSprite> cuts;
};

}  // namespace

void bakeSheet(const std::filesystem::path& svg, const std::string& sheetName, const std::filesystem::path& outDir,
               std::ostream& warnings) {
    // Checked before the sheet is read, since the name becomes part of the output paths.
    if (!isResourceName(sheetName)) {
        throw BakeError(fmt::format(
            "\"{}\" is not a usable sheet name (letters, digits, spaces, '_', '-', '.' and '/')", sheetName));
    }
    SheetBaker(svg, sheetName, outDir).bake(warnings);
}

}  // namespace zarn::baker
