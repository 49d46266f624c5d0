@shader Kavrix/Unlit
@texture _MainTex white
@color _Color 1 1 1 1
// Pixels of a lower alpha are left out.
@float _Cutoff 0
@float _SrcBlend 1
@float _DstBlend 0
@float _ZWrite 1
@float _Cull 2

varying vec4 vColor;
varying vec2 vUv;
varying vec3 vPosition;

@pass
@blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
@zwrite [_ZWrite]
@cull [_Cull]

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
    if (color.a < _Cutoff) discard;
    fragColor = vec4(Fogged(color.rgb, vPosition), _DstBlend == 0.0 ? 1.0 : color.a);
}
