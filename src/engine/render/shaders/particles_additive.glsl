@shader Kavrix/Particles/Additive
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1

varying vec4 vColor;
varying vec2 vUv;
varying vec3 vPosition;

@pass
@blend SrcAlpha One Zero One
@cull Off
@zwrite Off

@vertex
void main() {
    vColor = VertexColor() * _Color;
    vUv = Tiled(aUv, _MainTex_ST);
    vPosition = WorldPosition();
    gl_Position = ToClip(vPosition);
}

@fragment
void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(color.rgb * FogClarity(vPosition), color.a);
}
