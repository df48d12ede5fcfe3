#version 440

// A soft shadow of a rounded rectangle, from its signed distance: solid well inside, fading out
// across glowRadius on each side of the edge. The item reaches glowRadius beyond the rectangle.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // Premultiplied, as ShaderEffect passes colours.
    vec4 color;
    // The item's size in item pixels.
    vec2 itemSize;
    float glowRadius;
    float cornerRadius;
    // The part of the fade, at each end, that is cut to fully solid or fully clear.
    float spread;
};

// Signed distance from p to a rounded rectangle centred on the origin: negative inside.
float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 halfSize = max(0.5 * itemSize - glowRadius, vec2(0.0));
    float r = clamp(cornerRadius, 0.0, min(halfSize.x, halfSize.y));
    float distance = roundedBoxDistance((qt_TexCoord0 - 0.5) * itemSize, halfSize, r);
    float strength = 1.0 - smoothstep(-glowRadius, glowRadius, distance);
    strength = clamp((strength - spread) / max(1.0 - 2.0 * spread, 1e-3), 0.0, 1.0);
    fragColor = color * (strength * strength * qt_Opacity);
}
