// A replacement shader. Red and green: the normal's x and y in view space; blue and alpha: the depth as a fraction of
// the far plane, in two bytes.
@shader Hidden/Camera-DepthNormalTexture

uniform float uFarPlane;
varying vec3 vNormal;
varying float vDepth;

@pass

@vertex
void main() {
    vec3 position = WorldPosition();
    vNormal = mat3(uView) * WorldNormal();
    vDepth = -(uView * vec4(position, 1.0)).z / uFarPlane;
    gl_Position = ToClip(position);
}

@fragment
void main() {
    float steps = clamp(vDepth, 0.0, 1.0) * 255.0;
    fragColor = vec4(normalize(vNormal).xy * 0.5 + 0.5, floor(steps) / 255.0, fract(steps));
}
