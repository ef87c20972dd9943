// Turns an SVG source into drawings. On top of plain SVG a source may use the shared style sheet,
// variables, <variants> and <include>; docs/art.md shows how.
#pragma once

#include "bake/Drawing.hpp"
#include "bake/Files.hpp"
#include "bake/Variables.hpp"

#include <pugixml.hpp>

namespace bake {

class SvgReader {
public:
    /// Takes the style sheet and the parts to include from `assets`/shared.
    explicit SvgReader(const fs::path& assets);

    /// One drawing for each variant, or a single one named after the file. `recolouring` overrides
    /// the palette's variables, and `styleSheet` follows (so overrides) the file's own rules.
    [[nodiscard]] std::vector<Drawing> read(const fs::path& file, const Variables& recolouring = {},
                                            const std::string& styleSheet = {}) const;

private:
    [[nodiscard]] Drawing expand(const fs::path& file, const std::string& source, const Variables& variables,
                                 const std::string& styleSheet) const;
    void inlineIncludes(pugi::xml_node root, const fs::path& folder, const Variables& variables, int depth) const;
    [[nodiscard]] fs::path locate(const std::string& name, const fs::path& folder) const;

    fs::path mShared;
    Variables mPalette;
    std::string mSharedRules;
};

} // namespace bake
