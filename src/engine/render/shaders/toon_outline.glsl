@shader VQ/Toon Outline
// After the scenery and the X-ray pass, so that a character never shows through itself.
@queue 2020
@texture _MainTex white
// The share of the sun's light that the side away from it still gets.
@color _Color 0.25 0.25 0.25 1
@color _OutlineColor 0 0 0 1
// The line's width, the same at every distance: 1 is a 250th of the screen's height.
@float _Outline 0.6

varying vec4 vColor;
varying vec2 vUv;
varying vec3 vPosition;
varying vec3 vNormal;

@pass
@vertex
void main() {
    vColor = VertexColor();
    vUv = Tiled(aUv, _MainTex_ST);
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ToClip(vPosition);
}

@fragment
void main() {
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uSunDirection);
    vec3 withoutSun = LightAt(vPosition, normal) - uSunColor * max(facing, 0.0);
    vec3 sun = uSunColor * mix(_Color.rgb, vec3(1.0), smoothstep(0.1, 0.2, facing));
    vec3 color = texture(_MainTex, vUv).rgb * vColor.rgb * min(withoutSun + sun, 1.0);
    fragColor = vec4(Fogged(color, vPosition), 1.0);
}

// The back faces of a slightly swollen copy.
@pass
@cull Front
@vertex
void main() {
    vPosition = WorldPosition();
    float zoom = length(vec3(uViewProjection[0].y, uViewProjection[1].y, uViewProjection[2].y));
    float width = _Outline * 0.008 * max(ToClip(vPosition).w, 0.0) / zoom;
    gl_Position = ToClip(vPosition + WorldNormal() * width);
}

@fragment
void main() {
    if (_Outline <= 0.0) discard;
    fragColor = vec4(Fogged(_OutlineColor.rgb, vPosition), 1.0);
}
