@shader Kavrix/Lit
@texture _MainTex white
@color _Color 1 1 1 1
@color _EmissionColor 0 0 0 1
// Pixels of a lower alpha are left out.
@float _Cutoff 0
@float _SrcBlend 1
@float _DstBlend 0
@float _ZWrite 1
@float _Cull 2

varying vec4 vColor;
varying vec4 vUv;
varying vec3 vPosition;
varying vec3 vNormal;

@pass
@blend [_SrcBlend] [_DstBlend] One OneMinusSrcAlpha
@zwrite [_ZWrite]
@cull [_Cull]

@vertex
void main() {
    vColor = VertexColor() * _Color;
    vUv = vec4(Tiled(aUv, _MainTex_ST), Tiled(aUv2, uLightmapScaleOffset));
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ToClip(vPosition);
}

@fragment
void main() {
    vec4 color = texture(_MainTex, vUv.xy) * vColor;
    if (color.a < _Cutoff) discard;
    // A light map holds all the light, at half its strength.
    vec3 light = uLightmapScaleOffset == vec4(0.0) ? LightAt(vPosition, normalize(vNormal))
                                                   : texture(uLightmap, vUv.zw).rgb * 2.0;
    fragColor = vec4(Fogged(color.rgb * light + _EmissionColor.rgb, vPosition), _DstBlend == 0.0 ? 1.0 : color.a);
}
