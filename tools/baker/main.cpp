// zarn-baker: bakes one SVG sheet into its atlas and rig templates. The build runs it for each changed sheet.
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "BakeError.h"
#include "Baker.h"

int main(int argc, char** argv) {
    CLI::App app{"Bakes an SVG sheet into a PNG atlas, its sprite list and the templates of its rigs."};
    std::string sheet;
    std::string name;
    std::string outDir;
    app.add_option("SHEET", sheet, "the SVG sheet")->required()->check(CLI::ExistingFile);
    app.add_option("SHEET_NAME", name, "the sheet's path below the art folder without .svg, e.g. Ui/Kit")->required();
    app.add_option("OUT_DIR", outDir, "where atlases/ and Rigs/ are written")->required();
    // Returns from main when the arguments do not parse or help is asked for, so bakeSheet runs
    // only with all three given.
    CLI11_PARSE(app, argc, argv);
    try {
        zarn::baker::bakeSheet(sheet, name, outDir, std::cerr);
    } catch (const zarn::baker::BakeError& error) {
        // A BakeError is made with its file and line, so it is printed as it stands; the general
        // handler below puts the sheet's path in front instead. Both return 1, which lets the
        // build see the failure.
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << sheet << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
