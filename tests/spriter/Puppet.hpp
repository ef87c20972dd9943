// One small animation file in both forms, and an atlas for it whose pictures can be told apart by their widths.
#pragma once

#include "runtime/core/Files.hpp"
#include "spriter/data/SpriterAnimation.hpp"

#include <nlohmann/json.hpp>

namespace puppet {

inline rt::Json json() {
    return rt::json::parse(rt::readFile(PENVARRO_FIXTURES "/spriter/puppet.json").value());
}

inline spriter::Node jsonForm(rt::Json data = json()) {
    return std::make_shared<const rt::Json>(std::move(data));
}

inline spriter::Node xmlForm() {
    return rt::parseXml(rt::readFile(PENVARRO_FIXTURES "/spriter/puppet.xml").value());
}

inline spriter::AtlasPtr atlas() {
    const rt::XmlPtr description = rt::parseXml(R"(<TextureAtlas scale="1">
        <SubTexture name="Head/face" x="0" y="0" width="20" height="10"/>
        <SubTexture name="Head/mask" x="0" y="0" width="21" height="10"/>
        <SubTexture name="helmet" x="0" y="0" width="22" height="10"/>
        <SubTexture name="ball" x="0" y="0" width="8" height="8"/>
    </TextureAtlas>)");
    return std::make_shared<rt::TextureAtlas>(*rt::Texture::fromBitmap(rt::Bitmap(32, 32, 0xFFFFFFFF)),
                                              description->document_element());
}

} // namespace puppet
