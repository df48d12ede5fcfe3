#version 440

// The source cut to a rounded rectangle of the item's size, its edge antialiased over one pixel.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The item's size in item pixels.
    vec2 itemSize;
    float radius;
};

layout(binding = 1) uniform sampler2D source;

// Signed distance from p to a rounded rectangle centred on the origin: negative inside.
float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 halfSize = 0.5 * itemSize;
    float r = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
    float distance = roundedBoxDistance((qt_TexCoord0 - 0.5) * itemSize, halfSize, r);
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    fragColor = texture(source, qt_TexCoord0) * (coverage * qt_Opacity);
}
