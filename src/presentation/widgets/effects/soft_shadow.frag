#version 440

// A soft shadow of a rounded rectangle, from its signed distance: solid well inside, fading out
// past the edge the way a glow does, over about glowRadius and a faint tail of as much again
// plus the corner radius. The item reaches that far (reach) beyond the rectangle on every side.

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
    // The rectangle's own corner radius.
    float cornerRadius;
    // How much of the fade is strengthened near the edge, 0 to 1.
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
    // The glow's outer corners are rounder than the rectangle's by glowRadius.
    float outerRadius = cornerRadius + glowRadius;
    float reach = glowRadius + outerRadius;
    vec2 halfSize = max(0.5 * itemSize - reach, vec2(0.0));
    float r = clamp(cornerRadius, 0.0, min(halfSize.x, halfSize.y));
    float distance = roundedBoxDistance((qt_TexCoord0 - 0.5) * itemSize, halfSize, r);
    // From nothing where the item ends to full strength this far in.
    float ramp = (1.0 - spread) * (1.0 - spread) * glowRadius + 2.0 * outerRadius;
    float strength = smoothstep(0.0, 1.0, (reach - distance) / ramp);
    strength = clamp((strength - 0.5 * spread) / (1.0 - spread), 0.0, 1.0);
    fragColor = color * (strength * strength * qt_Opacity);
}
